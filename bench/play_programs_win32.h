#pragma once
// The practice game (or another window with its title) and the helper, started for a
// benchmark and ended in order on the way out, so that the game's log is complete.

#include <optional>
#include <string>

#include "e2e/harness.h"

namespace bench {

using namespace e2e;

inline constexpr wchar_t GameTitle[] = L"Quelmar角色版";
inline constexpr wchar_t HelperProgram[] = L"quelmar-autoplay.exe";

inline std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

// The helper started and playing; Stop and close on the way out.
class PlayingHelper {
  public:
    PlayingHelper() : process_(Quoted(BuiltProgram(HelperProgram))) {
        panel_ = FindControlPanel(process_.Id());
        if (panel_.start == nullptr || panel_.stop == nullptr) return;
        PressButton(panel_.start);
        playing_ = WaitUntil([&] { return Enabled(panel_.stop); }, 5s);
    }
    ~PlayingHelper() {
        if (panel_.window == nullptr) return;
        if (playing_) {
            PressButton(panel_.stop);
            WaitUntil([&] { return Enabled(panel_.start); }, 5s);
        }
        PostMessageW(panel_.window, WM_CLOSE, 0, 0);
        process_.WaitForExit(5s);
    }
    PlayingHelper(const PlayingHelper&) = delete;
    PlayingHelper& operator=(const PlayingHelper&) = delete;

    bool Playing() const { return playing_; }
    DWORD Id() const { return process_.Id(); }

  private:
    ChildProcess process_;
    ControlPanel panel_;
    bool playing_ = false;
};

// A program's window that is closed, not killed, on the way out, so its log is complete.
class WindowedProgram {
  public:
    explicit WindowedProgram(const std::wstring& commandLine) : process_(commandLine) {
        window_ = WaitForProgramWindow(process_, GameTitle);
    }
    ~WindowedProgram() {
        if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
        process_.WaitForExit(5s);
    }
    WindowedProgram(const WindowedProgram&) = delete;
    WindowedProgram& operator=(const WindowedProgram&) = delete;
    HWND Window() const { return window_; }
    DWORD Id() const { return process_.Id(); }
    // The exit code of a program that ended without showing its window (the practice
    // game exits with 2 on options it does not know); none while it runs.
    std::optional<DWORD> ExitCode() { return process_.WaitForExit(0ms); }

  private:
    ChildProcess process_;
    HWND window_ = nullptr;
};

}  // namespace bench
