// A plain window titled like the game, for end-to-end tests that need the window but
// not the game's rules. Usage: e2e-test-window [--at X Y] [--minimised] [--hidden]
// [--board distinct]. With --board distinct every cell the helper samples shows its own
// colour, so the helper never finds a move.

#include <windows.h>

#include <cwchar>
#include <string>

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

bool paintDistinctBoard = false;

COLORREF DistinctColour(int row, int column) {
    return RGB(ChannelBase + ChannelStep * row, ChannelBase + ChannelStep * column, DistinctBlue);
}

// Tiles are placed from the real frame, since the sample points are outer-corner based.
void PaintDistinctBoard(HWND window, HDC dc) {
    RECT outer;
    GetWindowRect(window, &outer);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    const int frameX = client.x - outer.left;
    const int frameY = client.y - outer.top;
    for (int row = 0; row < geometry::BoardSide; ++row) {
        for (int column = 0; column < geometry::BoardSide; ++column) {
            const int x = geometry::ColumnX(-frameX, column);
            const int y = geometry::RowY(-frameY, row);
            const RECT tile{x - TileHalf, y - TileHalf, x + TileHalf, y + TileHalf};
            HBRUSH brush = CreateSolidBrush(DistinctColour(row, column));
            FillRect(dc, &tile, brush);
            DeleteObject(brush);
        }
    }
}

LRESULT CALLBACK TestWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT && paintDistinctBoard) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        PaintDistinctBoard(window, dc);
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    int left = DefaultLeft;
    int top = DefaultTop;
    int show = SW_SHOWNORMAL;
    for (int i = 1; i < __argc; ++i) {
        const std::wstring argument = __wargv[i];
        if (argument == L"--at" && i + 2 < __argc) {
            left = _wtoi(__wargv[++i]);
            top = _wtoi(__wargv[++i]);
        } else if (argument == L"--minimised") {
            show = SW_SHOWMINIMIZED;
        } else if (argument == L"--hidden") {
            show = SW_HIDE;
        } else if (argument == L"--board" && i + 1 < __argc) {
            paintDistinctBoard = std::wstring(__wargv[++i]) == L"distinct";
        }
    }

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = TestWindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = TestWindowClass;
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, TestWindowClass, GameTitle, WS_OVERLAPPEDWINDOW, left, top,
                                  Width, Height, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, show);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
