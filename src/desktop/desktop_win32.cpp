#include "desktop/desktop_win32.h"

#include <dwmapi.h>
#include <shellapi.h>

#include <atomic>
#include <chrono>

#include "desktop/desktop.h"
#include "desktop/dpi_awareness_win32.h"
#include "desktop/utf8_win32.h"

namespace {

// How long a move, or a look at a board back in view, waits for the game to repaint.
constexpr ULONGLONG RepaintWaitMs = 500;
constexpr DWORD RepaintPollMs = 2;

// The thread that owns the control window, the only one with messages to dispatch.
std::atomic<DWORD> windowThread{0};
// Set once, before any cycle thread starts.
HWND panelWindow = nullptr;
void (*exitCleanup)() = nullptr;
std::atomic_flag endStarted = ATOMIC_FLAG_INIT;

// More windows than any desktop holds in front of another.
constexpr int MaxWindowsInFront = 4096;
constexpr BYTE MaxAlpha = 255;

HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
HDC ToHdc(DeviceContext dc) { return reinterpret_cast<HDC>(dc); }

// Visible, not minimised and not cloaked: Windows keeps some windows visible but cloaked
// (apps on another virtual desktop, hidden system windows), which show nothing.
bool ShownOnScreen(HWND window) {
    if (!::IsWindowVisible(window) || IsIconic(window)) return false;
    BOOL cloaked = FALSE;
    const HRESULT result = DwmGetWindowAttribute(window, DWMWA_CLOAKED, &cloaked, sizeof cloaked);
    return FAILED(result) || cloaked == FALSE;
}

// How a window in front shows over what lies behind it, as far as its attributes tell.
// An ordinary window shows all of itself. A layered window may be clear anywhere: by a
// colour key, by a constant alpha of 0 (on Windows; Wine without a compositor draws it
// opaque) or by an alpha per pixel, which no attribute tells. Only one whose attributes
// make it opaque counts as showing without a look at the screen.
AreaCover CoverOfWindow(HWND window) {
    if ((GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED) == 0) return AreaCover::Shown;
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    // Fails for a window drawn by UpdateLayeredWindow, with an alpha per pixel.
    if (!GetLayeredWindowAttributes(window, &key, &alpha, &flags)) return AreaCover::Layered;
    const bool keyed = (flags & LWA_COLORKEY) != 0;
    const bool translucent = (flags & LWA_ALPHA) != 0 && alpha != MaxAlpha;
    return keyed || translucent ? AreaCover::Layered : AreaCover::Shown;
}

DWORD WINAPI RunDetached(LPVOID parameter) {
    reinterpret_cast<void (*)()>(parameter)();
    return 0;
}

}  // namespace

void AttachControlWindow(HWND window) {
    panelWindow = window;
    windowThread.store(GetCurrentThreadId());
}

HWND ControlWindow() { return panelWindow; }

void DispatchWindowMessage(MSG& message) {
    if (panelWindow != nullptr && IsDialogMessageW(panelWindow, &message)) return;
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

bool WindowExists(WindowHandle window) { return IsWindow(ToHwnd(window)) != FALSE; }

bool IsWindowVisible(WindowHandle window) { return ::IsWindowVisible(ToHwnd(window)) != FALSE; }

bool IsWindowMinimised(WindowHandle window) { return IsIconic(ToHwnd(window)) != FALSE; }

bool WindowAnswers(WindowHandle window, int limitMs) {
    DWORD_PTR result = 0;
    // SMTO_ABORTIFHUNG returns at once for a window Windows already takes for hung.
    if (SendMessageTimeoutW(ToHwnd(window), WM_NULL, 0, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG,
                            static_cast<UINT>(limitMs), &result) != 0) {
        return true;
    }
    return IsWindow(ToHwnd(window)) == FALSE;
}

namespace {

// The control window's thread's one ask in flight. Its answer comes back on that thread,
// in a call its message loop makes, so the record needs no lock.
struct WindowAskRecord {
    HWND window = nullptr;
    ULONG_PTR number = 0;
    bool answered = false;
};
WindowAskRecord windowAsk;

VOID CALLBACK TakeAskAnswer(HWND /*window*/, UINT /*message*/, ULONG_PTR number,
                            LRESULT /*result*/) {
    // An answer to an ask forgotten since is not this one's.
    if (number == windowAsk.number) windowAsk.answered = true;
}

}  // namespace

void AskWindow(WindowHandle window) {
    windowAsk = {ToHwnd(window), windowAsk.number + 1, false};
    // Fails for a window that has gone, which counts as answering.
    if (!SendMessageCallbackW(windowAsk.window, WM_NULL, 0, 0, TakeAskAnswer, windowAsk.number)) {
        windowAsk.answered = true;
    }
}

// A window destroyed with the ask unhandled never answers it.
bool AskedWindowAnswered() { return windowAsk.answered || IsWindow(windowAsk.window) == FALSE; }

// The asynchronous forms: ShowWindow and SetWindowPos on another process's window wait
// until its thread has handled them, for as long as it is hung.
void RestoreWindow(WindowHandle window) {
    // Answers whether the window was visible before: nothing to check.
    ShowWindowAsync(ToHwnd(window), SW_RESTORE);
}

void RaiseWindow(WindowHandle window) {
    // What BringWindowToTop does, without the wait. A failure shows in the look: the
    // game stays covered.
    SetWindowPos(ToHwnd(window), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_ASYNCWINDOWPOS);
}

// The game's rectangle and its move are in the game's own units: for a game that
// declares DPI awareness itself, an unaware caller's 800 x 600 would become 1200 x 900 of
// its units at 150 % (Wine 10 does so); for an unaware game its units are the
// helper's anyway.
std::optional<WindowRect> ReadWindowRect(WindowHandle window) {
    const ThreadDpiAwareness gameUnits = ThreadDpiAwareness::OfWindow(ToHwnd(window));
    return ReadWindowRectInHelperUnits(window);
}

// The helper declares no DPI awareness, and its thread keeps none of its own here.
std::optional<WindowRect> ReadWindowRectInHelperUnits(WindowHandle window) {
    RECT rect{};
    if (!GetWindowRect(ToHwnd(window), &rect)) return std::nullopt;
    return WindowRect{rect.left, rect.top, rect.right, rect.bottom};
}

void MoveWindowTo(WindowHandle window, std::int32_t left, std::int32_t top, std::int32_t width,
                  std::int32_t height) {
    // A failed move shows itself: the rectangle read afterwards is not the one asked for.
    const ThreadDpiAwareness gameUnits = ThreadDpiAwareness::OfWindow(ToHwnd(window));
    SetWindowPos(ToHwnd(window), nullptr, left, top, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
}

void RepaintWindow(WindowHandle window) {
    // Windows paints only what is invalid: the whole window is invalidated, frame and
    // children too, and the game paints it on its own thread when it next is idle. The
    // wait for that, until nothing is left invalid, is bounded: a hung game, or one that
    // never validates what it paints, is simply read as it stands.
    const HWND game = ToHwnd(window);
    if (!RedrawWindow(game, nullptr, nullptr,
                      RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN)) {
        return;  // the window has gone: nothing to wait for
    }
    const ULONGLONG giveUpAt = GetTickCount64() + RepaintWaitMs;
    while (GetUpdateRect(game, nullptr, FALSE) && GetTickCount64() < giveUpAt) {
        Sleep(RepaintPollMs);
    }
}

AreaCover CoverOverArea(WindowHandle window, const WindowRect& area) {
    // Walks the windows in front of this one rather than hit-testing points: WindowFromPoint
    // sends the game WM_NCHITTEST, measured to block a look for 40 ms while the game
    // paints a move. The walk is bounded in case the order changes under it. The
    // rectangles are taken in the window's own units, those of the area.
    const ThreadDpiAwareness gameUnits = ThreadDpiAwareness::OfWindow(ToHwnd(window));
    const RECT wanted{area.left, area.top, area.right, area.bottom};
    AreaCover cover = AreaCover::None;
    HWND above = GetWindow(ToHwnd(window), GW_HWNDPREV);
    for (int seen = 0; above != nullptr && seen < MaxWindowsInFront; ++seen) {
        RECT rect{};
        RECT overlap{};
        if (ShownOnScreen(above) && GetWindowRect(above, &rect) &&
            IntersectRect(&overlap, &rect, &wanted)) {
            const AreaCover shows = CoverOfWindow(above);
            if (shows == AreaCover::Shown) return shows;
            if (shows == AreaCover::Layered) cover = shows;
        }
        above = GetWindow(above, GW_HWNDPREV);
    }
    return cover;
}

PostOutcome PostWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                              std::intptr_t lParam) {
    if (PostMessageA(ToHwnd(window), message, wParam, lParam)) return PostOutcome::Queued;
    // A process of higher integrity, such as a game run as administrator, rejects the
    // messages of ours (user interface privilege isolation) with access denied.
    return GetLastError() == ERROR_ACCESS_DENIED ? PostOutcome::Refused : PostOutcome::Lost;
}

void ProcessPendingEvents() {
    // A cycle's worker owns no window and is sent no message: there is nothing to take.
    // Asking anyway costs a round trip to the window system each time (about 60 us under
    // Wine; grouping and the move search ask a few hundred times a cycle).
    if (GetCurrentThreadId() != windowThread.load(std::memory_order_relaxed)) return;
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

WindowRect ReadControlWindowRect() {
    // Our own window, there as long as the program runs.
    return ReadWindowRect(reinterpret_cast<WindowHandle>(panelWindow)).value_or(WindowRect{});
}

void MoveControlWindow(std::int32_t left, std::int32_t top) {
    // Not activated: the game stays in front, where Start raised it.
    SetWindowPos(panelWindow, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

WindowRect ReadWorkAreaAround(const WindowRect& rect) {
    const RECT wanted{rect.left, rect.top, rect.right, rect.bottom};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromRect(&wanted, MONITOR_DEFAULTTONEAREST), &monitor)) {
        const RECT& area = monitor.rcWork;
        return {area.left, area.top, area.right, area.bottom};
    }
    RECT area{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0)) {
        // Without an answer the whole primary screen is the best guess.
        return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    }
    return {area.left, area.top, area.right, area.bottom};
}

bool RegisterStartStopHotkey(KeyCombination combination) {
    UnregisterStartStopHotkey();
    // MOD_NOREPEAT: a key held down toggles once, not at the keyboard's repeat rate.
    return RegisterHotKey(panelWindow, StartStopHotkeyId, combination.modifiers | MOD_NOREPEAT,
                          combination.key) != FALSE;
}

void UnregisterStartStopHotkey() {
    // Fails when none is held, which is what was wanted.
    UnregisterHotKey(panelWindow, StartStopHotkeyId);
}

void PostStatusChanged() {
    // Never waits; a lost message is made good by the panel's twice-a-second tick.
    PostMessageW(panelWindow, StatusChangedMessage, 0, 0);
}

void PostChainEnded() { PostMessageW(panelWindow, ChainEndedMessage, 0, 0); }

void PostBoardReadingChanged() {
    // A lost message only leaves the view a reading behind until the next one.
    PostMessageW(panelWindow, BoardReadingChangedMessage, 0, 0);
}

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

std::int64_t SteadyMilliseconds() {
    // GetTickCount64 moves in steps of about 16 ms on Windows, as long as a frame of an
    // animation; the performance counter is exact.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

void RegisterExitCleanup(void (*cleanup)()) { exitCleanup = cleanup; }

void EndProcess(int exitCode) {
    if (!endStarted.test_and_set() && exitCleanup != nullptr) exitCleanup();
    ExitProcess(static_cast<UINT>(exitCode));
}
