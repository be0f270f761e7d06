// The capture's screen reads under Wine: one snapshot of the screen must give exactly
// what single GetPixel reads give, on and off the screen, wherever the board lies.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "desktop/desktop.h"
#include "e2e/harness.h"
#include "e2e/screen_dc.h"
#include "support/game_geometry.h"

namespace {

using namespace e2e;

constexpr int BoardWidth = 800;
constexpr int BoardHeight = 600;
constexpr wchar_t BoardClass[] = L"QuelmarE2eSnapshotBoard";

// Every pixel of the board has its own colour, with all three channels in play, so a
// read from a neighbouring pixel or with channels swapped shows.
COLORREF PatternAt(int x, int y) {
    const int high = ((x >> 8) & 0x3) | (((y >> 8) & 0x3) << 2) | 0x80;
    return RGB(x & 0xFF, y & 0xFF, high);
}

LRESULT CALLBACK BoardProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProcW(window, message, wParam, lParam);
    // Top-down 32-bit rows hold blue, green, red from the low byte up.
    static const std::vector<DWORD> pixels = [] {
        std::vector<DWORD> rows(BoardWidth * BoardHeight);
        for (int y = 0; y < BoardHeight; ++y) {
            for (int x = 0; x < BoardWidth; ++x) {
                const COLORREF c = PatternAt(x, y);
                rows[y * BoardWidth + x] = RGB(GetBValue(c), GetGValue(c), GetRValue(c));
            }
        }
        return rows;
    }();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = BoardWidth;
    info.bmiHeader.biHeight = -BoardHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    SetDIBitsToDevice(dc, 0, 0, BoardWidth, BoardHeight, 0, 0, 0, BoardHeight, pixels.data(), &info,
                      DIB_RGB_COLORS);
    EndPaint(window, &paint);
    return 0;
}

// A frameless topmost window showing the pattern, so its outer and client corners agree.

struct Points {
    std::vector<std::int32_t> xs;
    std::vector<std::int32_t> ys;
    void Add(std::int32_t x, std::int32_t y) {
        xs.push_back(x);
        ys.push_back(y);
    }
};

bool OnScreen(std::int32_t x, std::int32_t y) {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return x >= left && y >= top && x < left + GetSystemMetrics(SM_CXVIRTUALSCREEN) &&
           y < top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
}

struct Placement {
    const char* name;
    int left;
    int top;
};

void PrintTo(const Placement& placement, std::ostream* out) {
    *out << placement.name << " at (" << placement.left << ", " << placement.top << ")";
}

std::string PlacementName(const ::testing::TestParamInfo<Placement>& info) {
    return info.param.name;
}

class BoardSnapshotTest : public ::testing::TestWithParam<Placement> {
  protected:
    void SetUp() override {
        board_ = std::make_unique<PopupWindow>(BoardClass, BoardProc, GetParam().left,
                                               GetParam().top, BoardWidth, BoardHeight);
        ASSERT_NE(board_->Get(), nullptr);
        const RECT outer = OuterRect(board_->Get());
        ASSERT_EQ(outer.left, GetParam().left);
        ASSERT_EQ(outer.top, GetParam().top);
        ASSERT_TRUE(WaitForPattern()) << "the board window was not painted";
    }

    // The expected colour of a screen point: the pattern where the board is, the
    // off-screen value outside the screen.
    ColourValue Expected(std::int32_t x, std::int32_t y) const {
        if (!OnScreen(x, y)) return OffScreenColour;
        return PatternAt(x - GetParam().left, y - GetParam().top);
    }

    Points SamplePoints() const {
        Points points;
        for (int cell = 1; cell <= geometry::CellCount; ++cell) {
            points.Add(geometry::CellX(GetParam().left, cell),
                       geometry::CellY(GetParam().top, cell));
        }
        return points;
    }

    // Pumps this thread's messages until the board shows on the screen; the window
    // belongs to the test's own thread, so nothing else would paint it.
    bool WaitForPattern() const {
        const Points points = SamplePoints();
        return WaitUntil(
            [&] {
                MSG message;
                while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                    DispatchMessageW(&message);
                }
                for (std::size_t i = 0; i < points.xs.size(); ++i) {
                    const std::int32_t x = points.xs[i];
                    const std::int32_t y = points.ys[i];
                    if (OnScreen(x, y) && GetPixel(screen_.Hdc(), x, y) != Expected(x, y)) {
                        return false;
                    }
                }
                return true;
            },
            5s);
    }

    // Reads the points as a snapshot and one by one and checks both against GetPixel
    // itself and against the painted pattern.
    void ExpectSameReads(const Points& points) const {
        std::vector<ColourValue> snapshot(points.xs.size());
        ReadScreenPixels(screen_.Get(), points.xs, points.ys, snapshot);
        for (std::size_t i = 0; i < points.xs.size(); ++i) {
            const std::int32_t x = points.xs[i];
            const std::int32_t y = points.ys[i];
            SCOPED_TRACE(::testing::Message() << "point (" << x << ", " << y << ")");
            const ColourValue single = ReadScreenPixel(screen_.Get(), x, y);
            EXPECT_EQ(single, GetPixel(screen_.Hdc(), x, y));
            EXPECT_EQ(snapshot[i], single);
            EXPECT_EQ(snapshot[i], Expected(x, y));
        }
    }

    ScreenDc screen_;
    std::unique_ptr<PopupWindow> board_;
};

TEST_P(BoardSnapshotTest, SnapshotOfTheSamplePointsEqualsSingleReads) {
    ExpectSameReads(SamplePoints());
}

TEST_P(BoardSnapshotTest, SnapshotAroundTheSamplePointsEqualsSingleReads) {
    // The pixels next to every sample point too: a copy shifted by one shows here.
    const Points samples = SamplePoints();
    Points around;
    for (std::size_t i = 0; i < samples.xs.size(); ++i) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) around.Add(samples.xs[i] + dx, samples.ys[i] + dy);
        }
    }
    ExpectSameReads(around);
}

INSTANTIATE_TEST_SUITE_P(Placements, BoardSnapshotTest,
                         ::testing::Values(Placement{"AtOrigin", 0, 0},
                                           // Column 1 and row 1 lie off the screen.
                                           Placement{"OffLeftAndTop", -300, -150},
                                           // Only the last column and two rows remain.
                                           Placement{"FarOffLeftAndTop", -600, -400},
                                           Placement{"OffRightAndBottom", 500, 400}),
                         PlacementName);

TEST(ScreenSnapshotTest, PointsOnlyOffTheScreenReadTheOffScreenValue) {
    ScreenDc screen;
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    const std::vector<std::int32_t> xs = {-1, width, 0, 0, -5000};
    const std::vector<std::int32_t> ys = {0, 0, -1, height, -5000};
    std::vector<ColourValue> snapshot(xs.size());
    ReadScreenPixels(screen.Get(), xs, ys, snapshot);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_EQ(snapshot[i], OffScreenColour) << xs[i] << ", " << ys[i];
        EXPECT_EQ(GetPixel(screen.Hdc(), xs[i], ys[i]), CLR_INVALID) << xs[i] << ", " << ys[i];
    }
}

TEST(ScreenSnapshotTest, ScreenCornersReadLikeGetPixel) {
    ScreenDc screen;
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    const std::vector<std::int32_t> xs = {0, width - 1, 0, width - 1, width, -1};
    const std::vector<std::int32_t> ys = {0, 0, height - 1, height - 1, height, -1};
    std::vector<ColourValue> snapshot(xs.size());
    // Windows of earlier tests may still be going away; compare once the screen is still.
    const auto cornersAgree = [&] {
        ReadScreenPixels(screen.Get(), xs, ys, snapshot);
        for (std::size_t i = 0; i < xs.size(); ++i) {
            if (snapshot[i] != GetPixel(screen.Hdc(), xs[i], ys[i])) return false;
        }
        return true;
    };
    WaitUntil(cornersAgree, 3s, 50ms);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_EQ(snapshot[i], GetPixel(screen.Hdc(), xs[i], ys[i])) << xs[i] << ", " << ys[i];
    }
}

}  // namespace
