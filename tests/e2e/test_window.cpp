// A plain window titled like the game, for end-to-end tests that need the window but
// not the game's rules. Usage:
//   e2e-test-window [--at X Y] [--minimised] [--hidden] [--board distinct]
//                   [--board-cells HEX,HEX,...] [--board-file PATH] [--log PATH] [--ready]
// --board distinct: every cell the helper samples shows its own colour, so the helper
//   never finds a move.
// --board-cells: the 64 cells' COLORREFs in hex, cell order (row by row from the top
//   left); --board-file: the same list read from a file (commas, spaces or line ends
//   between the values). Each cell is a flat 44 x 44 square of its colour centred on its
//   sample point, on a black background, and the board never changes.
// --log: appends one JSON line per mouse message received, as the practice game logs its
//   "mouse" events (source "posted" for the helper's clicks), and "ready_click".
// --ready: the game's ready button shows first and hides the board; a press on it shows
//   the board.
// A bad command line exits with 2, an unwritable log with 4.

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "support/game_geometry.h"

namespace {

constexpr wchar_t TestWindowClass[] = L"QuelmarE2eTestWindow";
constexpr wchar_t GameTitle[] = L"Quelmar角色版";
constexpr int DefaultLeft = 200;
constexpr int DefaultTop = 100;
constexpr int Width = 800;
constexpr int Height = 600;
constexpr int TileHalf = 22;
// Channel steps far apart, so no two cells can look alike at any colour depth.
constexpr int ChannelStep = 32;
constexpr int ChannelBase = 16;
constexpr BYTE DistinctBlue = 0x60;
// Behind the tiles; the boards the tests show never use it.
constexpr COLORREF BackgroundColour = RGB(0, 0, 0);
// How far the ready button reaches beyond its probe point and its click point.
constexpr int ReadyMarginX = 40;
constexpr int ReadyMarginY = 12;
// The round a press on the ready button starts; this window has only the one.
constexpr int ReadyRound = 1;
constexpr int HexBase = 16;

constexpr int BadCommandLine = 2;
constexpr int NoLog = 4;

using Board = std::array<COLORREF, geometry::CellCount>;

enum class MessageSource { Posted, Input, Other };

struct FileCloser {
    void operator()(std::FILE* file) const {
        // Nothing is left to do about a log that cannot be closed at exit.
        static_cast<void>(std::fclose(file));
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A GDI object deleted when the owner goes.
class Brush {
  public:
    explicit Brush(COLORREF colour) : brush_(CreateSolidBrush(colour)) {}
    ~Brush() {
        if (brush_ != nullptr) DeleteObject(brush_);
    }
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;
    HBRUSH Get() const { return brush_; }

  private:
    HBRUSH brush_;
};

// BeginPaint .. EndPaint.
class PaintScope {
  public:
    explicit PaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~PaintScope() { EndPaint(window_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;
    HDC Dc() const { return dc_; }

  private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

struct WindowState {
    std::optional<Board> board;
    bool readyShown = false;
    File log;
    MessageSource source = MessageSource::Other;
};

WindowState state;

COLORREF DistinctColour(int row, int column) {
    return RGB(ChannelBase + ChannelStep * row, ChannelBase + ChannelStep * column, DistinctBlue);
}

Board DistinctBoard() {
    Board board{};
    for (int row = 0; row < geometry::BoardSide; ++row) {
        for (int column = 0; column < geometry::BoardSide; ++column) {
            board[static_cast<std::size_t>(row * geometry::BoardSide + column)] =
                DistinctColour(row, column);
        }
    }
    return board;
}

// 64 hex values (no "0x") separated by anything that is not a hex digit; none when the
// count or a value is wrong.
std::optional<Board> ParseBoard(const std::wstring& text) {
    Board board{};
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (!std::iswxdigit(text[at])) {
            ++at;
            continue;
        }
        const std::size_t end = text.find_first_not_of(L"0123456789abcdefABCDEF", at);
        const std::wstring digits = text.substr(at, end == std::wstring::npos ? end : end - at);
        if (count == board.size() || digits.size() > 6) return std::nullopt;
        board[count++] = static_cast<COLORREF>(std::wcstoul(digits.c_str(), nullptr, HexBase));
        at = end == std::wstring::npos ? text.size() : end;
    }
    if (count != board.size()) return std::nullopt;
    return board;
}

std::optional<Board> ReadBoardFile(const wchar_t* path) {
    std::ifstream file{std::filesystem::path(path)};
    if (!file) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return ParseBoard(std::wstring(text.begin(), text.end()));
}

// The client offset of the outer corner: sample points are outer-corner based, so tiles
// and the ready button are placed from the real frame.
POINT FrameOffset(HWND window) {
    RECT outer{};
    POINT client{0, 0};
    if (!GetWindowRect(window, &outer) || !ClientToScreen(window, &client)) return {0, 0};
    return {client.x - outer.left, client.y - outer.top};
}

// The ready button, in client coordinates: it holds the probe point and the click point.
RECT ReadyButtonRect(HWND window) {
    const POINT frame = FrameOffset(window);
    const int probeX = geometry::ReadyProbeX - frame.x;
    const int probeY = geometry::ReadyProbeY - frame.y;
    return {std::min(probeX, geometry::ReadyClickX) - ReadyMarginX,
            std::min(probeY, geometry::ReadyClickY) - ReadyMarginY,
            std::max(probeX, geometry::ReadyClickX) + ReadyMarginX + 1,
            std::max(probeY, geometry::ReadyClickY) + ReadyMarginY + 1};
}

// Paints one rectangle and keeps it out of what is painted after, so that every pixel is
// painted once and the helper never sees a tile that the background has wiped.
void PaintAndExclude(HDC dc, const RECT& rect, COLORREF colour) {
    const Brush brush(colour);
    // A failed fill shows as a wrong colour, which the tests report.
    static_cast<void>(FillRect(dc, &rect, brush.Get()));
    // The region left is of no interest; a failure only repaints the rectangle once more.
    static_cast<void>(ExcludeClipRect(dc, rect.left, rect.top, rect.right, rect.bottom));
}

void PaintWindow(HWND window, HDC dc, const Board& board) {
    if (state.readyShown) {
        PaintAndExclude(dc, ReadyButtonRect(window), geometry::ReadyColour);
    } else {
        const POINT frame = FrameOffset(window);
        for (int row = 0; row < geometry::BoardSide; ++row) {
            for (int column = 0; column < geometry::BoardSide; ++column) {
                const int x = geometry::ColumnX(-frame.x, column);
                const int y = geometry::RowY(-frame.y, row);
                const RECT tile{x - TileHalf, y - TileHalf, x + TileHalf, y + TileHalf};
                PaintAndExclude(
                    dc, tile, board[static_cast<std::size_t>(row * geometry::BoardSide + column)]);
            }
        }
    }
    RECT client{};
    if (!GetClientRect(window, &client)) return;
    const Brush background(BackgroundColour);
    static_cast<void>(FillRect(dc, &client, background.Get()));
}

const char* MessageName(UINT message) {
    switch (message) {
        case WM_MOUSEMOVE:
            return "WM_MOUSEMOVE";
        case WM_LBUTTONDOWN:
            return "WM_LBUTTONDOWN";
        case WM_LBUTTONUP:
            return "WM_LBUTTONUP";
        default:
            return nullptr;
    }
}

const char* SourceName(MessageSource source) {
    switch (source) {
        case MessageSource::Posted:
            return "posted";
        case MessageSource::Input:
            return "real";
        case MessageSource::Other:
            break;
    }
    return "other";
}

// The cell whose press point (client (284 + 48c, 112 + 48r), where the game takes
// presses) lies nearest, as "[row,column]"; "null" off the board.
std::string CellText(int x, int y) {
    const int left = geometry::FirstCellX - geometry::CellPitch / 2;
    const int top = geometry::FirstCellY - geometry::CellPitch / 2;
    const int side = geometry::CellPitch * geometry::BoardSide;
    if (x < left || y < top || x >= left + side || y >= top + side) return "null";
    // Appended piece by piece: GCC 12 takes "[" + std::string for an overlapping copy.
    std::string text(1, '[');
    text += std::to_string((y - top) / geometry::CellPitch);
    text += ',';
    text += std::to_string((x - left) / geometry::CellPitch);
    text += ']';
    return text;
}

void LogLine(const std::string& fields) {
    if (!state.log) return;
    // A lost line shows in the tests as a click that never came.
    static_cast<void>(std::fprintf(state.log.get(), "{%s,\"tick\":%llu}\n", fields.c_str(),
                                   static_cast<unsigned long long>(GetTickCount64())));
    static_cast<void>(std::fflush(state.log.get()));
}

// The fields in the practice game's order, which the log readers rely on.
void LogMouse(UINT message, WPARAM wParam, LPARAM lParam, int x, int y) {
    const char* name = MessageName(message);
    char hexName[16];
    if (name == nullptr) {
        std::snprintf(hexName, sizeof hexName, "0x%04X", message);
        name = hexName;
    }
    LogLine("\"event\":\"mouse\",\"msg\":\"" + std::string(name) +
            "\",\"code\":" + std::to_string(message) + ",\"wParam\":" + std::to_string(wParam) +
            ",\"lParam\":" + std::to_string(static_cast<long long>(lParam)) +
            ",\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y) +
            ",\"time\":" + std::to_string(static_cast<DWORD>(GetMessageTime())) + ",\"source\":\"" +
            SourceName(state.source) + "\",\"cell\":" + CellText(x, y));
}

void OnPress(HWND window, int x, int y) {
    if (!state.readyShown) return;
    const RECT button = ReadyButtonRect(window);
    const POINT point{x, y};
    const std::string place = "\"x\":" + std::to_string(x) + ",\"y\":" + std::to_string(y);
    if (!PtInRect(&button, point)) {
        LogLine("\"event\":\"ignored\",\"reason\":\"ready\"," + place);
        return;
    }
    LogLine("\"event\":\"ready_click\"," + place + ",\"round\":" + std::to_string(ReadyRound));
    state.readyShown = false;
    // Without a repaint the board would never show; nothing else can be done about it.
    static_cast<void>(InvalidateRect(window, nullptr, FALSE));
}

LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) {
        // Signed 16-bit halves, as GET_X_LPARAM reads them.
        const int x = static_cast<short>(LOWORD(lParam));
        const int y = static_cast<short>(HIWORD(lParam));
        LogMouse(message, wParam, lParam, x, y);
        if (message == WM_LBUTTONDOWN) OnPress(window, x, y);
        return 0;
    }
    if (state.board && message == WM_ERASEBKGND) return 1;  // the paint covers everything
    if (state.board && message == WM_PAINT) {
        const PaintScope paint(window);
        PaintWindow(window, paint.Dc(), *state.board);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Runs the queue, noting whether each message was posted or came as input: posted
// messages are taken first, then input, then the rest (paint, sent, quit).
int RunMessageLoop() {
    for (;;) {
        // Waiting fails only on bad arguments; the peeks below then just find nothing.
        static_cast<void>(
            MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE));
        MSG message{};
        for (;;) {
            MessageSource source = MessageSource::Other;
            if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE)) {
                source = MessageSource::Posted;
            } else if (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT)) {
                source = MessageSource::Input;
            } else if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                break;
            }
            if (message.message == WM_QUIT) return static_cast<int>(message.wParam);
            state.source = source;
            TranslateMessage(&message);
            DispatchMessageW(&message);
            state.source = MessageSource::Other;
        }
    }
}

int BadUsage(const char* reason) {
    std::fprintf(stderr, "e2e-test-window: %s\n", reason);
    return BadCommandLine;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    int left = DefaultLeft;
    int top = DefaultTop;
    int show = SW_SHOWNORMAL;
    bool ready = false;
    for (int i = 1; i < __argc; ++i) {
        const std::wstring argument = __wargv[i];
        const bool hasValue = i + 1 < __argc;
        if (argument == L"--at" && i + 2 < __argc) {
            left = _wtoi(__wargv[++i]);
            top = _wtoi(__wargv[++i]);
        } else if (argument == L"--minimised") {
            show = SW_SHOWMINIMIZED;
        } else if (argument == L"--hidden") {
            show = SW_HIDE;
        } else if (argument == L"--board" && hasValue) {
            if (std::wstring(__wargv[++i]) == L"distinct") state.board = DistinctBoard();
        } else if (argument == L"--board-cells" && hasValue) {
            state.board = ParseBoard(__wargv[++i]);
            if (!state.board) return BadUsage("--board-cells needs 64 hex colours");
        } else if (argument == L"--board-file" && hasValue) {
            state.board = ReadBoardFile(__wargv[++i]);
            if (!state.board) return BadUsage("--board-file needs a file of 64 hex colours");
        } else if (argument == L"--log" && hasValue) {
            state.log.reset(_wfopen(__wargv[++i], L"ab"));
            if (!state.log) {
                std::fprintf(stderr, "e2e-test-window: cannot write the log\n");
                return NoLog;
            }
        } else if (argument == L"--ready") {
            ready = true;
        } else {
            return BadUsage("unknown option");
        }
    }
    // The ready button is painted with the board; without a board it could not show.
    if (ready && !state.board) return BadUsage("--ready needs a board");
    state.readyShown = ready;

    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = TestWindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = TestWindowClass;
    // A failed registration shows as the failed creation below.
    static_cast<void>(RegisterClassW(&windowClass));
    HWND window = CreateWindowExW(0, TestWindowClass, GameTitle, WS_OVERLAPPEDWINDOW, left, top,
                                  Width, Height, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) return 1;
    // The answer is whether the window was visible before, which it was not.
    static_cast<void>(ShowWindow(window, show));
    return RunMessageLoop();
}
