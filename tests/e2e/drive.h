#pragma once
// The helper and the practice game, started from the programs built beside this one and
// driven from outside as a user would: the helper's Start and Stop pressed on its panel,
// the game started with its options and its log, and both closed through their windows so
// that the game's log is complete. Shared by the end-to-end tests, the benchmarks and the
// demo's driver.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "e2e/harness.h"

namespace e2e {

inline constexpr wchar_t GameTitle[] = L"Quelmar角色版";
inline constexpr wchar_t HelperProgram[] = L"quelmar-autoplay.exe";
inline constexpr wchar_t PracticeProgram[] = L"quelmar-practice.exe";
// How long a press, or a close, is given to show its effect.
inline constexpr auto ProgramAnswerTimeout = 5s;

inline std::wstring Quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

// The helper with its control panel. Going away, it is stopped and closed like a user
// would, and killed only when that does not end it.
class Helper {
  public:
    // Whether the settings file left by an earlier helper is used, or removed first.
    enum class Settings { Fresh, Kept };

    // Starts the helper and waits for its panel. Fresh: the file is removed before the
    // start and after the end, so that no test, nor a helper started some other way,
    // inherits another's tick or hotkey.
    explicit Helper(Settings settings = Settings::Fresh);
    ~Helper();
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;

    // Whether the panel showed with its Start and Stop buttons.
    bool Found() const { return panel_.start != nullptr && panel_.stop != nullptr; }
    const ControlPanel& Panel() const { return panel_; }
    DWORD Id() const { return process_.Id(); }
    bool Running() const { return process_.Running(); }
    std::optional<DWORD> WaitForExit(Milliseconds timeout) { return process_.WaitForExit(timeout); }

    // Ticks the auto-ready box; true once it shows ticked.
    bool TickAutoReady();
    // Presses Start; true once Stop is enabled.
    bool PressStart();
    // Presses Stop; true once the chain has ended: Start enabled again, Stop disabled.
    bool PressStop();
    // Whether Start is enabled and Stop is not, as before Start or after Stop.
    bool Stopped() const;
    // Closes the panel and waits for the helper to end; its exit code, none when it runs on.
    std::optional<DWORD> Close();

  private:
    Settings settings_;
    ChildProcess process_;
    ControlPanel panel_;
};

// The settings file the helper built beside this program keeps beside itself.
std::wstring HelperSettingsFile();

// A program that shows a window with the game's title (the practice game, or a test
// window in its place). Going away, it is closed through its window, and killed only
// when that does not end it.
class GameProgram {
  public:
    // Starts the program and waits for its window; gives up at once when the program
    // ends without one.
    explicit GameProgram(const std::wstring& commandLine);
    ~GameProgram();
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    // Null when the program showed no window.
    HWND Window() const { return window_; }
    DWORD Id() const { return process_.Id(); }
    DWORD StartError() const { return process_.StartError(); }
    bool Running() const { return process_.Running(); }
    std::optional<DWORD> WaitForExit(Milliseconds timeout) { return process_.WaitForExit(timeout); }
    // The exit code of a program that has ended (the practice game exits with 2 on options
    // it does not know); none while it runs.
    std::optional<DWORD> ExitCode() { return process_.WaitForExit(0ms); }
    // Closes the window and waits for the program to end; its exit code, none when it runs on.
    std::optional<DWORD> Close();
    // Ends the program at once, as a crash would.
    void Kill() { process_.Kill(); }

  private:
    ChildProcess process_;
    HWND window_ = nullptr;
};

// The practice game logging to a file.
class PracticeGame : public GameProgram {
  public:
    // options: the game's command-line options but its log, e.g. L"--seed 7 --ready none".
    PracticeGame(const std::wstring& options, const std::wstring& logPath);
    const std::wstring& LogPath() const { return logPath_; }
    // The lines logged so far.
    std::vector<std::string> Log() const { return ReadLines(logPath_); }

  private:
    std::wstring logPath_;
};

}  // namespace e2e
