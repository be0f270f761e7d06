// Times the capture's 64 screen reads two ways on the same painted board: 64 single
// GetPixel reads, and one snapshot of the rectangle that spans the sample points.
// Prints the medians and their ratio; exits non-zero only when the two disagree.
#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

#include "board/capture.h"
#include "desktop/desktop.h"
#include "e2e/harness.h"
#include "e2e/screen_dc.h"

namespace {

constexpr int Rounds = 301;
constexpr int WindowWidth = 800;
constexpr int WindowHeight = 600;
constexpr int TileHalf = 20;
constexpr DWORD PaintTimeoutMs = 5000;
constexpr std::array<COLORREF, 6> TileColours = {RGB(0xD0, 0x20, 0x30), RGB(0x20, 0xB0, 0x40),
                                                 RGB(0x30, 0x40, 0xE0), RGB(0xF0, 0xD0, 0x10),
                                                 RGB(0xA0, 0x30, 0xC0), RGB(0x10, 0xC0, 0xC0)};
constexpr COLORREF Background = RGB(0x40, 0x38, 0x30);
const wchar_t* const WindowClass = L"CaptureBenchBoard";

// The board window sits at (0, 0), so its client points are screen points.
POINT SamplePoint(int cell) {
    return {OriginOffsetX + CellPitch * (cell % BoardSide),
            OriginOffsetY + CellPitch * (cell / BoardSide)};
}

COLORREF TileColour(int cell) { return TileColours[(cell * 7) % TileColours.size()]; }

void PaintBoard(HDC dc) {
    HBRUSH background = CreateSolidBrush(Background);
    const RECT all{0, 0, WindowWidth, WindowHeight};
    FillRect(dc, &all, background);
    DeleteObject(background);
    for (int cell = 0; cell < CellCount; ++cell) {
        const POINT p = SamplePoint(cell);
        const RECT tile{p.x - TileHalf, p.y - TileHalf, p.x + TileHalf, p.y + TileHalf};
        HBRUSH brush = CreateSolidBrush(TileColour(cell));
        FillRect(dc, &tile, brush);
        DeleteObject(brush);
    }
}

LRESULT CALLBACK BoardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        PaintBoard(BeginPaint(window, &paint));
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// Waits until the screen shows the painted board; never a fixed sleep.
bool WaitForBoard(DeviceContext dc) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < PaintTimeoutMs) {
        PumpMessages();
        bool shown = true;
        for (int cell = 0; cell < CellCount && shown; ++cell) {
            const POINT p = SamplePoint(cell);
            shown = ReadScreenPixel(dc, p.x, p.y) == TileColour(cell);
        }
        if (shown) return true;
        Sleep(10);
    }
    return false;
}

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    const e2e::PopupWindow board(WindowClass, BoardProc, 0, 0, WindowWidth, WindowHeight);
    const e2e::ScreenDc screen;
    if (board.Get() == nullptr || !WaitForBoard(screen.Get())) {
        std::fprintf(stderr, "capture bench: the board window did not show\n");
        return 2;
    }
    std::vector<std::int32_t> xs;
    std::vector<std::int32_t> ys;
    for (int cell = 0; cell < CellCount; ++cell) {
        xs.push_back(SamplePoint(cell).x);
        ys.push_back(SamplePoint(cell).y);
    }
    std::vector<ColourValue> single(CellCount);
    std::vector<ColourValue> snapshot(CellCount);
    std::vector<double> singleTimes;
    std::vector<double> snapshotTimes;
    int mismatches = 0;
    for (int round = 0; round < Rounds; ++round) {
        // Alternate which goes first so neither always runs on a warmed-up display.
        for (int turn = 0; turn < 2; ++turn) {
            const auto start = Clock::now();
            if ((round + turn) % 2 == 0) {
                for (int cell = 0; cell < CellCount; ++cell) {
                    single[cell] = ReadScreenPixel(screen.Get(), xs[cell], ys[cell]);
                }
                singleTimes.push_back(MillisecondsSince(start));
            } else {
                ReadScreenPixels(screen.Get(), xs, ys, snapshot);
                snapshotTimes.push_back(MillisecondsSince(start));
            }
        }
        if (single != snapshot) ++mismatches;
    }
    const double singleMedian = Median(singleTimes);
    const double snapshotMedian = Median(snapshotTimes);
    std::printf("capture by 64 GetPixel reads: median %.3f ms over %d captures\n", singleMedian,
                Rounds);
    std::printf("capture by one snapshot:      median %.3f ms over %d captures\n", snapshotMedian,
                Rounds);
    std::printf("capture getpixel/snapshot ratio: %.2f\n", singleMedian / snapshotMedian);
    if (mismatches != 0) {
        std::fprintf(stderr, "capture bench: %d captures read different colours\n", mismatches);
        return 1;
    }
    return 0;
}
