#include "app/board_view/board_view_win32.h"

#include <memory>
#include <optional>
#include <string>

#include "app/board_view/board_reading.h"
#include "app/board_view/board_view_layout.h"
#include "app/panel/panel_placement.h"
#include "app/settings/settings.h"
#include "desktop/desktop.h"
#include "desktop/desktop_win32.h"
#include "desktop/gdi_owners_win32.h"
#include "desktop/utf8_win32.h"
#include "state/bot_state.h"

namespace {

constexpr wchar_t BoardViewClass[] = L"QuelmarBoardView";
constexpr wchar_t BoardViewTitle[] = L"棋盘视图";
constexpr DWORD BoardViewStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
constexpr DWORD BoardViewExStyle = WS_EX_TOOLWINDOW;

// Marks drawn over the cells: dark on a light tile, light on a dark one.
constexpr COLORREF DarkMark = RGB(0, 0, 0);
constexpr COLORREF LightMark = RGB(255, 255, 255);
constexpr int LightTileLuma = 128;
// Tiles left out of play are hatched; a colour of no known kind gets a frame.
constexpr int UnknownKindFrameInset = 2;
// The last move: a line from its first click's cell to its second's, with a dot at the end.
constexpr int MoveLineWidth = 3;
constexpr int MoveEndRadius = 3;
constexpr COLORREF MoveColour = RGB(0, 0, 0);
// A move the game did not take: a red cross where its two cells meet.
constexpr COLORREF NotTakenColour = RGB(255, 0, 0);
constexpr int NotTakenHalfSize = 4;
constexpr int NotTakenLineWidth = 2;

// The game moves only when Start places it, or when the user moves it: looking for it this
// often keeps the view off it soon enough, and asks the system for two windows' places
// and a monitor far less often than readings come.
constexpr ULONGLONG KeepBesideGameIntervalMs = 2000;

constexpr wchar_t AtRestText[] = L"棋盘静止";
constexpr wchar_t MovingText[] = L"棋盘在动";
constexpr wchar_t NotReadText[] = L"尚未读取棋盘";

// The view's window and what it shows; on the panel's thread.
struct BoardViewRecord {
    HWND window = nullptr;
    BoardReading shown;
    ULONGLONG keptBesideGameMs = 0;  // when the view was last kept off the game
};
BoardViewRecord View;

int Luma(COLORREF colour) {
    return (GetRValue(colour) * 299 + GetGValue(colour) * 587 + GetBValue(colour) * 114) / 1000;
}

COLORREF MarkOver(COLORREF tile) { return Luma(tile) >= LightTileLuma ? DarkMark : LightMark; }

RECT CellSquare(std::int32_t cell) {
    const BoardViewPoint corner = BoardViewCellCorner(cell);
    return {corner.x + BoardViewCellGapPx, corner.y + BoardViewCellGapPx,
            corner.x + BoardViewCellPx - BoardViewCellGapPx,
            corner.y + BoardViewCellPx - BoardViewCellGapPx};
}

void DrawCell(HDC dc, std::int32_t cell, COLORREF colour, CellMark mark) {
    const RECT square = CellSquare(cell);
    // The DC's own brush in the cell's colour: no brush made and deleted 64 times a redraw.
    SetDCBrushColor(dc, colour);
    FillRect(dc, &square, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    if (mark == CellMark::LeftOut) {
        const GdiObject<HBRUSH> hatch(CreateHatchBrush(HS_BDIAGONAL, MarkOver(colour)));
        const int oldMode = SetBkMode(dc, TRANSPARENT);
        if (hatch.Get() != nullptr) FillRect(dc, &square, hatch.Get());
        SetBkMode(dc, oldMode);
    } else if (mark == CellMark::UnknownKind) {
        RECT frame = square;
        InflateRect(&frame, -UnknownKindFrameInset, -UnknownKindFrameInset);
        SetDCBrushColor(dc, MarkOver(colour));
        FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
}

void DrawLine(HDC dc, BoardViewPoint from, BoardViewPoint to) {
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
}

void DrawLastMove(HDC dc, MoveCells move) {
    if (!IsCell(move.target) || !IsCell(move.candidate)) return;
    const GdiObject<HPEN> pen(CreatePen(PS_SOLID, MoveLineWidth, MoveColour));
    const GdiObject<HBRUSH> dot(CreateSolidBrush(MoveColour));
    const SelectScope penScope(dc, pen.Get());
    const SelectScope dotScope(dc, dot.Get());
    const BoardViewPoint from = BoardViewCellCentre(move.target);
    const BoardViewPoint to = BoardViewCellCentre(move.candidate);
    DrawLine(dc, from, to);
    Ellipse(dc, to.x - MoveEndRadius, to.y - MoveEndRadius, to.x + MoveEndRadius + 1,
            to.y + MoveEndRadius + 1);
}

void DrawNotTaken(HDC dc, MoveCells move) {
    if (!IsCell(move.target) || !IsCell(move.candidate)) return;
    const GdiObject<HPEN> pen(CreatePen(PS_SOLID, NotTakenLineWidth, NotTakenColour));
    const SelectScope penScope(dc, pen.Get());
    const BoardViewPoint a = BoardViewCellCentre(move.target);
    const BoardViewPoint b = BoardViewCellCentre(move.candidate);
    const BoardViewPoint middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const int h = NotTakenHalfSize;
    DrawLine(dc, {middle.x - h, middle.y - h}, {middle.x + h + 1, middle.y + h + 1});
    DrawLine(dc, {middle.x - h, middle.y + h}, {middle.x + h + 1, middle.y - h - 1});
}

void DrawText(HDC dc, const RECT& client) {
    const HGDIOBJ font = GetStockObject(DEFAULT_GUI_FONT);
    const SelectScope fontScope(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    RECT line{BoardViewMargin, BoardViewTextTop, client.right - BoardViewMargin,
              BoardViewTextTop + BoardViewTextLinePx};
    const wchar_t* rest = !View.shown.read    ? NotReadText
                          : View.shown.atRest ? AtRestText
                                              : MovingText;
    ::DrawTextW(dc, rest, -1, &line, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    OffsetRect(&line, 0, BoardViewTextLinePx);
    const std::wstring waiting = WideFromUtf8(View.shown.waitingFor.c_str());
    ::DrawTextW(dc, waiting.c_str(), -1, &line,
                DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void DrawReading(HDC dc, const RECT& client) {
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    if (View.shown.read) {
        for (std::int32_t cell = 1; cell <= CellCount; ++cell) {
            const auto i = static_cast<std::size_t>(cell - 1);
            DrawCell(dc, cell, View.shown.colours[i], View.shown.marks[i]);
        }
        for (const MoveCells move : View.shown.notTaken) DrawNotTaken(dc, move);
        DrawLastMove(dc, View.shown.lastMove);
    }
    DrawText(dc, client);
}

// Drawn into a bitmap first and copied at once, so the view never flickers at a redraw.
void Paint(HWND window) {
    const PaintScope paint(window);
    RECT client{};
    GetClientRect(window, &client);
    const MemoryDc memory(paint.Dc());
    const GdiObject<HBITMAP> bitmap(
        CreateCompatibleBitmap(paint.Dc(), client.right, client.bottom));
    if (memory.Get() == nullptr || bitmap.Get() == nullptr) {
        DrawReading(paint.Dc(), client);  // drawn straight on, flicker and all
        return;
    }
    const SelectScope bitmapScope(memory.Get(), bitmap.Get());
    DrawReading(memory.Get(), client);
    BitBlt(paint.Dc(), 0, 0, client.right, client.bottom, memory.Get(), 0, 0, SRCCOPY);
}

bool Overlap(const WindowRect& a, const WindowRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

WindowRect OuterRect(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);  // a window that has gone reads empty, and covers nothing
    return {frame.left, frame.top, frame.right, frame.bottom};
}

// Moves the view off the game's board, as the panel is kept off it, and off the panel,
// which stands beside the game itself: right of the panel or below it.
void KeepViewBesideGame() {
    if (View.window == nullptr || Bot.gameWindow == nullptr) return;
    const std::optional<WindowRect> game = ReadWindowRectInHelperUnits(Bot.gameWindow);
    if (!game) return;
    const WindowRect view = OuterRect(View.window);
    const WindowRect area = ReadWorkAreaAround(*game);
    WindowRect placed = PlacePanelBesideGame(view, *game, area);
    const HWND panel = GetWindow(View.window, GW_OWNER);
    if (panel != nullptr && Overlap(placed, OuterRect(panel))) {
        placed = PlacePanelBesideGame(placed, OuterRect(panel), area);
    }
    if (placed == view) return;
    SetWindowPos(View.window, nullptr, placed.left, placed.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Kept in the settings, so that the view opens there again, also at the next start.
void SavePlace() {
    RECT frame{};
    if (GetWindowRect(View.window, &frame) == FALSE) return;
    const WindowPlace place{frame.left, frame.top};
    if (CurrentSettings().boardViewAt != place) SaveBoardViewAt(place);
}

void CloseView() {
    SavePlace();
    SaveBoardView(false);
    SetBoardViewOpen(false);
    DestroyWindow(View.window);
    View.window = nullptr;
}

LRESULT CALLBACK BoardViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT:
            Paint(window);
            return 0;
        case WM_ERASEBKGND:
            return 1;  // the paint covers everything
        case WM_CLOSE:
            CloseView();
            return 0;
        case WM_EXITSIZEMOVE:
            SavePlace();
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

bool RegisterViewClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    if (GetClassInfoExW(instance, BoardViewClass, &windowClass) != FALSE) return true;
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = BoardViewProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    windowClass.lpszClassName = BoardViewClass;
    return RegisterClassExW(&windowClass) != 0;
}

// Where the view first opens: beside the panel, as the panel stands beside the game (right
// of it where the screen has room, else below it), whole on the screen.
POINT FirstPlace(HWND panel, SIZE size) {
    RECT frame{};
    GetWindowRect(panel, &frame);  // a failure leaves the view at the screen's corner
    const WindowRect beside{frame.left, frame.top, frame.left + size.cx, frame.top + size.cy};
    const WindowRect panelRect{frame.left, frame.top, frame.right, frame.bottom};
    const WindowRect placed =
        PlacePanelBesideGame(beside, panelRect, ReadWorkAreaAround(panelRect));
    return {placed.left, placed.top};
}

void OpenView(HWND panel) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(panel, GWLP_HINSTANCE));
    if (!RegisterViewClass(instance)) return;
    RECT outer{0, 0, BoardViewClientWidth, BoardViewClientHeight};
    AdjustWindowRectEx(&outer, BoardViewStyle, FALSE, BoardViewExStyle);
    const SIZE size{outer.right - outer.left, outer.bottom - outer.top};
    const std::optional<WindowPlace> saved = CurrentSettings().boardViewAt;
    const POINT place = saved ? POINT{saved->x, saved->y} : FirstPlace(panel, size);
    // Owned by the panel: it stays above it, and goes with it.
    View.window =
        CreateWindowExW(BoardViewExStyle, BoardViewClass, BoardViewTitle, BoardViewStyle, place.x,
                        place.y, size.cx, size.cy, panel, nullptr, instance, nullptr);
    if (View.window == nullptr) return;  // nothing opens; the menu item may be chosen again
    View.shown = {};
    View.keptBesideGameMs = GetTickCount64();
    SetBoardViewOpen(true);
    if (!CurrentSettings().boardView) SaveBoardView(true);
    KeepViewBesideGame();
    ShowWindow(View.window, SW_SHOWNOACTIVATE);
}

}  // namespace

void ToggleBoardView(HWND panel) {
    if (View.window != nullptr) {
        CloseView();
    } else {
        OpenView(panel);
    }
}

bool BoardViewShown() { return View.window != nullptr; }

void OpenBoardView() {
    if (View.window == nullptr) OpenView(ControlWindow());
}

void OnBoardReadingChanged() {
    std::unique_ptr<BoardReading> reading = TakeBoardReading();
    if (View.window == nullptr || reading == nullptr) return;
    const ULONGLONG now = GetTickCount64();
    if (now - View.keptBesideGameMs >= KeepBesideGameIntervalMs) {
        View.keptBesideGameMs = now;
        KeepViewBesideGame();
    }
    // A board that holds still costs no redraw.
    if (*reading == View.shown) return;
    View.shown = std::move(*reading);
    // Repainted at the next WM_PAINT: a few times a second at most.
    InvalidateRect(View.window, nullptr, FALSE);
}
