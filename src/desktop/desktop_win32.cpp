#include "desktop/desktop_win32.h"

#include <shellapi.h>

#include <atomic>

#include "desktop/desktop.h"
#include "desktop/dpi_awareness_win32.h"

namespace {

// How long a move waits for the moved window to repaint.
constexpr UINT RepaintWaitMs = 500;

HWND controlWindow = nullptr;
HWND startButton = nullptr;
HWND stopButton = nullptr;
void (*exitCleanup)() = nullptr;
std::atomic_flag endStarted = ATOMIC_FLAG_INIT;

HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
HDC ToHdc(DeviceContext dc) { return reinterpret_cast<HDC>(dc); }

DWORD WINAPI RunDetached(LPVOID parameter) {
    reinterpret_cast<void (*)()>(parameter)();
    return 0;
}

}  // namespace

std::wstring WideFromUtf8(const char* utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), length);
    wide.resize(static_cast<std::size_t>(length - 1));
    return wide;
}

void AttachControlWindow(HWND window, HWND start, HWND stop) {
    controlWindow = window;
    startButton = start;
    stopButton = stop;
}

void DispatchWindowMessage(MSG& message) {
    if (controlWindow != nullptr && IsDialogMessageW(controlWindow, &message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

DeviceContext GetScreenDc() { return reinterpret_cast<DeviceContext>(GetDC(nullptr)); }

void ReleaseScreenDc(DeviceContext dc) { ReleaseDC(nullptr, ToHdc(dc)); }

WindowHandle FindWindowByTitle(const char* utf8Title) {
    // The wide call finds the title whatever the system's ANSI code page is.
    const std::wstring title = WideFromUtf8(utf8Title);
    return reinterpret_cast<WindowHandle>(FindWindowW(nullptr, title.c_str()));
}

bool IsWindowVisible(WindowHandle window) { return ::IsWindowVisible(ToHwnd(window)) != FALSE; }

void RestoreWindow(WindowHandle window) { ShowWindow(ToHwnd(window), SW_RESTORE); }

void RaiseWindow(WindowHandle window) { BringWindowToTop(ToHwnd(window)); }

// The game's rectangle and its move are in the game's own units: for a game that
// declares DPI awareness itself, an unaware caller's 800 x 600 would become 1200 x 900 of
// its units at 150 % (measured under Wine 10); for an unaware game its units are the
// helper's anyway.
WindowRect ReadWindowRect(WindowHandle window) {
    const ThreadDpiAwareness gameUnits = ThreadDpiAwareness::OfWindow(ToHwnd(window));
    RECT rect{};
    GetWindowRect(ToHwnd(window), &rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

void MoveWindowTo(WindowHandle window, std::int32_t left, std::int32_t top, std::int32_t width,
                  std::int32_t height) {
    {
        const ThreadDpiAwareness gameUnits = ThreadDpiAwareness::OfWindow(ToHwnd(window));
        MoveWindow(ToHwnd(window), left, top, width, height, TRUE);
    }
    // The game paints on its own thread; have it paint now, as UpdateWindow would, so
    // that the first board read after the move sees the window where it stands. The
    // wait is bounded, so a hung game cannot hang the control window.
    SendMessageTimeoutW(ToHwnd(window), WM_PAINT, 0, 0, SMTO_ABORTIFHUNG, RepaintWaitMs, nullptr);
}

void PostWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                       std::intptr_t lParam) {
    PostMessageA(ToHwnd(window), message, wParam, lParam);
}

void ProcessPendingEvents() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The quit message belongs to the message loop; put it back for it.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        DispatchWindowMessage(message);
    }
}

void SetStartButtonEnabled(bool enabled) { EnableWindow(startButton, enabled ? TRUE : FALSE); }

void SetStopButtonEnabled(bool enabled) { EnableWindow(stopButton, enabled ? TRUE : FALSE); }

void PostChainEnded() { PostMessageW(controlWindow, ChainEndedMessage, 0, 0); }

void OpenWebAddress(const char* address) {
    const std::wstring wide = WideFromUtf8(address);
    ShellExecuteW(nullptr, L"open", wide.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

bool StartDetachedThread(void (*work)()) {
    HANDLE thread =
        CreateThread(nullptr, 0, RunDetached, reinterpret_cast<LPVOID>(work), 0, nullptr);
    if (thread == nullptr) return false;
    CloseHandle(thread);
    return true;
}

void SleepMilliseconds(int milliseconds) { Sleep(static_cast<DWORD>(milliseconds)); }

void RegisterExitCleanup(void (*cleanup)()) { exitCleanup = cleanup; }

void EndProcess(int exitCode) {
    if (!endStarted.test_and_set() && exitCleanup != nullptr) exitCleanup();
    ExitProcess(static_cast<UINT>(exitCode));
}
