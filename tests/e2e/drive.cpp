#include "e2e/drive.h"

namespace e2e {

Helper::Helper() : process_(Quoted(BuiltProgram(HelperProgram))) {
    if (process_.Started()) panel_ = FindControlPanel(process_.Id());
}

Helper::~Helper() {
    if (panel_.window == nullptr || !process_.Running()) return;
    if (panel_.stop != nullptr && Enabled(panel_.stop)) PressStop();
    Close();
}

bool Helper::TickAutoReady() {
    PressButton(panel_.autoReady);
    return WaitUntil([&] { return IsChecked(panel_.autoReady); }, ProgramAnswerTimeout);
}

bool Helper::PressStart() {
    PressButton(panel_.start);
    return WaitUntil([&] { return Enabled(panel_.stop); }, ProgramAnswerTimeout);
}

bool Helper::PressStop() {
    PressButton(panel_.stop);
    return WaitUntil([&] { return Stopped(); }, ProgramAnswerTimeout);
}

bool Helper::Stopped() const { return Enabled(panel_.start) && !Enabled(panel_.stop); }

std::optional<DWORD> Helper::Close() {
    if (panel_.window != nullptr) PostMessageW(panel_.window, WM_CLOSE, 0, 0);
    return process_.WaitForExit(ProgramAnswerTimeout);
}

GameProgram::GameProgram(const std::wstring& commandLine) : process_(commandLine) {
    if (process_.Started()) window_ = WaitForProgramWindow(process_, GameTitle);
}

GameProgram::~GameProgram() {
    if (window_ != nullptr && process_.Running()) Close();
}

std::optional<DWORD> GameProgram::Close() {
    if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
    return process_.WaitForExit(ProgramAnswerTimeout);
}

PracticeGame::PracticeGame(const std::wstring& options, const std::wstring& logPath)
    : GameProgram(Quoted(BuiltProgram(PracticeProgram)) + L" " + options + L" --log " +
                  Quoted(logPath)),
      logPath_(logPath) {}

}  // namespace e2e
