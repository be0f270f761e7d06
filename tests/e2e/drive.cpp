#include "e2e/drive.h"

namespace e2e {

namespace {
void RemoveFreshSettings(Helper::Settings settings) {
    // Fails when there is no file, which is what was wanted.
    if (settings == Helper::Settings::Fresh) DeleteFileW(HelperSettingsFile().c_str());
}

ChildProcess StartHelper(Helper::Settings settings) {
    RemoveFreshSettings(settings);
    return ChildProcess(Quoted(BuiltProgram(HelperProgram)));
}
}  // namespace

std::wstring HelperSettingsFile() {
    std::wstring path = BuiltProgram(HelperProgram);
    return path.replace(path.rfind(L".exe"), 4, L".ini");
}

Helper::Helper(Settings settings) : settings_(settings), process_(StartHelper(settings)) {
    if (process_.Started()) panel_ = FindControlPanel(process_.Id());
}

Helper::~Helper() {
    if (panel_.window != nullptr && process_.Running()) {
        if (panel_.stop != nullptr && Enabled(panel_.stop)) PressStop();
        Close();
    }
    RemoveFreshSettings(settings_);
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
