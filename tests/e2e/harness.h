#pragma once
// Helpers for end-to-end tests running under Wine: start programs, find their windows,
// press buttons and read controls from outside, as a user or a test robot would.

#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

// Full path of a program built beside the test executable.
std::wstring BuiltProgram(const wchar_t* fileName);
// A fresh empty folder for one test's files (game logs and the like).
std::wstring NewScratchFolder();
// Windows path of the Unix path in an environment variable (Wine maps / to Z:\).
std::wstring PathFromUnixVariable(const char* name);

// A started program, ended (killed) when this goes away unless it has exited.
class ChildProcess {
  public:
    explicit ChildProcess(const std::wstring& commandLine);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return process_ != nullptr; }
    // Why the process could not be started (GetLastError), 0 when it was.
    DWORD StartError() const { return startError_; }
    DWORD Id() const { return id_; }
    // The exit code once the process has ended within the timeout.
    std::optional<DWORD> WaitForExit(Milliseconds timeout);
    bool Running() const;
    // Ends the process at once, as a crash would, and waits for it to be gone.
    void Kill();

  private:
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
    DWORD startError_ = 0;
};

// Polls until the condition holds or the timeout passes; true when it held.
bool WaitUntil(const std::function<bool()>& condition, Milliseconds timeout,
               Milliseconds step = 10ms);

// A visible top-level window of the process with the class (null: any) and title.
HWND FindProcessWindow(DWORD processId, const wchar_t* className, const wchar_t* title);
HWND WaitForProcessWindow(DWORD processId, const wchar_t* className, const wchar_t* title,
                          Milliseconds timeout = 10s);
// The same for a program this process started: gives up at once when the program ends
// without showing the window, as one that rejects its command line does.
HWND WaitForProgramWindow(const ChildProcess& program, const wchar_t* title,
                          Milliseconds timeout = 10s);

// The child window of parent with this window class and text; null when none.
HWND FindChild(HWND parent, const wchar_t* className, const wchar_t* text);

std::wstring WindowText(HWND window);
// The text in UTF-8, for failure messages.
std::string Utf8(const std::wstring& text);
RECT OuterRect(HWND window);
// The outer rectangle in real screen pixels, as a per-monitor DPI-aware program sees
// it; the same as OuterRect at 100 % or for a window that is not stretched.
RECT RealOuterRect(HWND window);
// A child's rectangle in its parent's client coordinates.
RECT PlaceInParent(HWND child);
bool Enabled(HWND window);

// Presses a button the way a click does, through the button's own queue.
void PressButton(HWND button);
bool IsChecked(HWND checkBox);

// The helper's control window and its controls, found from outside.
struct ControlPanel {
    HWND window = nullptr;
    HWND group = nullptr;
    HWND autoReady = nullptr;
    HWND start = nullptr;
    HWND stop = nullptr;
    HWND statusLine = nullptr;   // the first static control, under the group box
    HWND sessionLine = nullptr;  // the second, under the status line
};
ControlPanel FindControlPanel(DWORD processId, Milliseconds timeout = 10s);

// A borderless topmost window of its own class, painted by procedure, destroyed with
// this object. For tests and benchmarks that need known pixels on the screen.
class PopupWindow {
  public:
    PopupWindow(const wchar_t* className, WNDPROC procedure, int left, int top, int width,
                int height);
    ~PopupWindow();
    PopupWindow(const PopupWindow&) = delete;
    PopupWindow& operator=(const PopupWindow&) = delete;
    HWND Get() const { return window_; }

  private:
    std::wstring className_;
    HWND window_ = nullptr;
};

// A layered window over the whole screen, in front of every other window, that shows
// nothing: every pixel it paints is its colour key, except what paintShown (when given)
// paints over the key. It runs on a thread of its own, which keeps it painted while the
// test waits, and goes away with this object.
class ColourKeyedOverlay {
  public:
    static constexpr COLORREF Key = RGB(255, 0, 255);
    using Painter = void (*)(HDC dc);

    // extraStyles are added to WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW |
    // WS_EX_NOACTIVATE (WS_EX_TRANSPARENT, say, for one that lets clicks through).
    explicit ColourKeyedOverlay(DWORD extraStyles, Painter paintShown = nullptr);
    ~ColourKeyedOverlay();
    ColourKeyedOverlay(const ColourKeyedOverlay&) = delete;
    ColourKeyedOverlay& operator=(const ColourKeyedOverlay&) = delete;
    // Null when the window could not be made.
    HWND Get() const { return window_; }

  private:
    std::thread thread_;
    HWND window_ = nullptr;
};

// Whether front lies before behind in the order of top-level windows.
bool InFrontOf(HWND front, HWND behind);

// Lines of a text file, empty when it does not exist.
std::vector<std::string> ReadLines(const std::wstring& path);
// A file's bytes as they are, line ends and all; empty when it cannot be read.
std::string ReadBytes(const std::wstring& path);
bool WriteBytes(const std::wstring& path, const std::string& bytes);
// Whether the window's thread takes a message within the limit; never waits longer.
bool Answers(HWND window, Milliseconds limit);

}  // namespace e2e
