#include "window_win32.h"

#include <algorithm>

#include "floaters.h"
#include "requests.h"

namespace practice {
namespace {

constexpr wchar_t kClassName[] = L"QuelmarPracticeWindow";
constexpr wchar_t kTitle[] = L"Quelmar角色版";
constexpr int kOuterWidth = 800;
constexpr int kOuterHeight = 600;
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr UINT_PTR kTimerId = 1;
constexpr UINT_PTR kBlackTimerId = 2;
constexpr DWORD kMsPerSecond = 1000;
// Refresh of the round clock on screen.
constexpr std::uint64_t kClockRefreshMs = 250;
constexpr int kLargeFontHeight = 24;
constexpr int kSmallFontHeight = 16;
constexpr wchar_t kFontFace[] = L"Tahoma";
constexpr WORD kBitsPerPixel = 32;

HFONT MakeFont(int height, int weight, DWORD quality = DEFAULT_QUALITY) {
    return CreateFontW(-height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, quality, DEFAULT_PITCH | FF_SWISS,
                       kFontFace);
}

}  // namespace

PracticeWindow::PracticeWindow(Session& session)
    : session_(session),
      largeFont_(MakeFont(kLargeFontHeight, FW_BOLD)),
      smallFont_(MakeFont(kSmallFontHeight, FW_NORMAL)),
      // Unsmoothed, so a score text shows its own two colours and no blend of them.
      floaterFont_(MakeFont(kScoreTextHeight, FW_BOLD, NONANTIALIASED_QUALITY)) {}

bool PracticeWindow::Create(HINSTANCE instance, const Options& options) {
    hangSeconds_ = options.hangSeconds;
    blackSeconds_ = options.blackSeconds;
    if (options.clickOn == ClickOn::kRelease) clickMessage_ = WM_LBUTTONUP;
    readsCursor_ = options.readsCursor;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &PracticeWindow::Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.lpszClassName = kClassName;
    if (!RegisterClassExW(&windowClass)) return false;
    window_ = CreateWindowExW(0, kClassName, kTitle, kStyle, options.x, options.y, kOuterWidth,
                              kOuterHeight, nullptr, nullptr, instance, this);
    if (!window_) return false;
    ShowWindow(window_, options.minimised ? SW_SHOWMINNOACTIVE : SW_SHOWNORMAL);
    UpdateWindow(window_);
    LogPlacement();
    // Decoration and a hint move on from the start, before any message asks for a frame.
    ScheduleTick();
    return true;
}

LRESULT CALLBACK PracticeWindow::Procedure(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
        auto* self = static_cast<PracticeWindow*>(create->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<PracticeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT PracticeWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
        MouseMessage mouse;
        mouse.message = message;
        mouse.wParam = wParam;
        mouse.lParam = readsCursor_ && (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP)
                           ? CursorInClient()
                           : lParam;
        mouse.time = static_cast<std::uint32_t>(GetMessageTime());
        mouse.source = source_;
        session_.OnMouse(mouse, CurrentFrame(), GetTickCount64());
        // The click's outcome shows at once, and a click left waiting sets the timer.
        if (message == clickMessage_) Refresh();
        return 0;
    }
    if (message == kHangRequest || (message == WM_KEYDOWN && wParam == 'H')) {
        Hang();
        return 0;
    }
    if (message == kBlackRequest || (message == WM_KEYDOWN && wParam == 'B')) {
        ShowBlack();
        return 0;
    }
    switch (message) {
        case WM_TIMER:
            if (wParam == kBlackTimerId) {
                EndBlack();
                return 0;
            }
            session_.OnTick(GetTickCount64());
            Refresh();
            return 0;
        case WM_WINDOWPOSCHANGED:
            LogPlacement();
            break;
        case WM_ERASEBKGND:
            return 1;  // the paint covers everything
        case WM_PAINT:
            Paint();
            return 0;
        case WM_DESTROY:
            KillTimer(window_, kTimerId);
            session_.Log(JsonLine()
                             .Add("event", "exit")
                             .Add("score", session_.Score())
                             .Add("moves", session_.Moves()));
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

LPARAM PracticeWindow::CursorInClient() const {
    POINT cursor{};
    // A cursor that cannot be read is taken at the client's corner, where no tile is.
    if (GetCursorPos(&cursor) == FALSE || ScreenToClient(window_, &cursor) == FALSE) return 0;
    // Signed 16-bit halves, as the system packs a mouse message's point.
    return static_cast<LPARAM>(static_cast<std::uint32_t>(
        (static_cast<std::uint32_t>(static_cast<std::uint16_t>(cursor.y)) << 16U) |
        static_cast<std::uint16_t>(cursor.x)));
}

Frame PracticeWindow::CurrentFrame() {
    // A minimised window has no useful frame; keep the last one seen.
    if (IsIconic(window_)) return frame_;
    RECT outer{};
    POINT origin{0, 0};
    if (GetWindowRect(window_, &outer) && ClientToScreen(window_, &origin)) {
        frame_ = {static_cast<int>(origin.x - outer.left), static_cast<int>(origin.y - outer.top)};
    }
    return frame_;
}

void PracticeWindow::LogPlacement() {
    const Frame frame = CurrentFrame();
    RECT outer{};
    GetWindowRect(window_, &outer);
    if (EqualRect(&outer, &loggedOuter_) && frame.x == loggedFrame_.x &&
        frame.y == loggedFrame_.y) {
        return;
    }
    loggedOuter_ = outer;
    loggedFrame_ = frame;
    session_.Log(JsonLine()
                     .Add("event", "window")
                     .Add("left", static_cast<int>(outer.left))
                     .Add("top", static_cast<int>(outer.top))
                     .Add("right", static_cast<int>(outer.right))
                     .Add("bottom", static_cast<int>(outer.bottom))
                     .Add("minimised", IsIconic(window_) != FALSE)
                     .Add("frame_x", frame.x)
                     .Add("frame_y", frame.y));
    InvalidateRect(window_, nullptr, FALSE);
}

void PracticeWindow::Refresh() {
    // Painted at once, so the frame the session just moved to is on screen before the
    // next message is handled.
    InvalidateRect(window_, nullptr, FALSE);
    UpdateWindow(window_);
    ScheduleTick();
}

void PracticeWindow::ScheduleTick() {
    const std::uint64_t now = GetTickCount64();
    std::optional<std::uint64_t> wake = session_.NextWakeMs();
    if (session_.RoundTimeLeft(now)) {
        wake = std::min(wake.value_or(now + kClockRefreshMs), now + kClockRefreshMs);
    }
    if (!wake) {
        KillTimer(window_, kTimerId);
        return;
    }
    const std::uint64_t delay = *wake > now ? *wake - now : USER_TIMER_MINIMUM;
    SetTimer(window_, kTimerId,
             static_cast<UINT>(std::max<std::uint64_t>(delay, USER_TIMER_MINIMUM)), nullptr);
}

void PracticeWindow::Paint() {
    const PaintScope paint(window_);
    RECT client{};
    GetClientRect(window_, &client);
    // Drawn off screen first so the board never flickers through the background.
    // The bitmap is a DIB section so the board's pixels can be written to it directly.
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    if (width <= 0 || height <= 0) return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = kBitsPerPixel;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const MemoryDc memory(paint.Dc());
    const GdiObject<HBITMAP> bitmap(
        CreateDIBSection(paint.Dc(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap.Get() || !bits) return;
    const SelectScope selected(memory.Get(), bitmap.Get());
    PaintGame(memory.Get(), {static_cast<std::uint32_t*>(bits), width, height}, canvas_, session_,
              CurrentFrame(), GetTickCount64(),
              {largeFont_.Get(), smallFont_.Get(), floaterFont_.Get()});
    if (black_) PatBlt(memory.Get(), 0, 0, width, height, BLACKNESS);
    BitBlt(paint.Dc(), 0, 0, client.right, client.bottom, memory.Get(), 0, 0, SRCCOPY);
}

void PracticeWindow::Hang() {
    if (hangSeconds_ == 0) return;
    // The times are the message clock's, which the mouse events log as "time".
    session_.Log(JsonLine()
                     .Add("event", "hang")
                     .Add("seconds", hangSeconds_)
                     .Add("time", static_cast<std::uint32_t>(GetTickCount())));
    // The thread takes no message at all meanwhile, as a hung game's does.
    Sleep(static_cast<DWORD>(hangSeconds_) * kMsPerSecond);
    session_.Log(JsonLine()
                     .Add("event", "answering")
                     .Add("time", static_cast<std::uint32_t>(GetTickCount())));
}

void PracticeWindow::ShowBlack() {
    if (blackSeconds_ == 0) return;
    black_ = true;
    // Failing, the window stays black: the log then shows no end.
    SetTimer(window_, kBlackTimerId, static_cast<UINT>(blackSeconds_) * kMsPerSecond, nullptr);
    session_.Log(JsonLine().Add("event", "black").Add("seconds", blackSeconds_));
    Refresh();
}

void PracticeWindow::EndBlack() {
    KillTimer(window_, kBlackTimerId);
    black_ = false;
    session_.Log(JsonLine().Add("event", "black_end"));
    Refresh();
}

}  // namespace practice
