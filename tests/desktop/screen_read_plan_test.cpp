// Which parts of the screen a capture copies, and that every point is then read from the
// copy of its own pixel.

#include "desktop/screen_read_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "support/monitors.h"

namespace {

constexpr WindowRect Screen = monitors::Main;
// The three monitors of support/monitors.h: the screen's coordinates reach far below 0.
constexpr WindowRect ScreenOfThreeMonitors = monitors::Whole;

struct Points {
    std::vector<std::int32_t> xs;
    std::vector<std::int32_t> ys;
    void Add(std::int32_t x, std::int32_t y) {
        xs.push_back(x);
        ys.push_back(y);
    }
};

// Sample points of a board with a cross of probes around each, as a capture reads them,
// for a game window at (left, top).
Points BoardCrosses(std::int32_t left = 0, std::int32_t top = 0) {
    constexpr int Side = 8;
    constexpr int Pitch = 48;
    constexpr int Reach = 32;
    Points points;
    for (int row = 0; row < Side; ++row) {
        for (int column = 0; column < Side; ++column) {
            const int x = left + 284 + Pitch * column;
            const int y = top + 112 + Pitch * row;
            points.Add(x, y);
            for (int d = 1; d <= Reach; ++d) {
                points.Add(x, y - d);
                points.Add(x, y + d);
                points.Add(x - d, y);
                points.Add(x + d, y);
            }
        }
    }
    return points;
}

Points Scattered() {
    Points points;
    for (int i = 0; i < 40; ++i) points.Add(100 + 7 * i, 50 + (i * 13) % 90);
    return points;
}

// A screen whose every pixel tells where it is, negative coordinates too: each one's low
// 16 bits.
std::uint32_t PixelAt(std::int32_t x, std::int32_t y) {
    constexpr std::uint32_t Low16 = 0xFFFF;
    return (static_cast<std::uint32_t>(y) & Low16) << 16 | (static_cast<std::uint32_t>(x) & Low16);
}

// Copies the pieces as the Win32 reads do and checks every point against its own pixel.
void ExpectEveryPointReadsItsOwnPixel(const Points& points, const ScreenReadPlan& plan,
                                      const WindowRect& screen = Screen) {
    std::vector<std::uint32_t> buffer(
        static_cast<std::size_t>(plan.bufferWidth) * static_cast<std::size_t>(plan.bufferHeight),
        0xDEADu);
    for (const ScreenPiece& piece : plan.pieces) {
        for (std::int32_t y = piece.source.top; y < piece.source.bottom; ++y) {
            for (std::int32_t x = piece.source.left; x < piece.source.right; ++x) {
                const std::int64_t at =
                    static_cast<std::int64_t>(piece.bufferY + y - piece.source.top) *
                        plan.bufferWidth +
                    piece.bufferX + x - piece.source.left;
                ASSERT_LT(at, static_cast<std::int64_t>(buffer.size()));
                buffer[static_cast<std::size_t>(at)] = PixelAt(x, y);
            }
        }
    }
    for (std::size_t i = 0; i < points.xs.size(); ++i) {
        const std::int64_t at = plan.pointIndex[i];
        const bool onScreen = points.xs[i] >= screen.left && points.xs[i] < screen.right &&
                              points.ys[i] >= screen.top && points.ys[i] < screen.bottom;
        if (!onScreen) {
            EXPECT_EQ(at, -1) << i;
            continue;
        }
        ASSERT_GE(at, 0) << i;
        EXPECT_EQ(buffer[static_cast<std::size_t>(at)], PixelAt(points.xs[i], points.ys[i]))
            << "point " << i << " at " << points.xs[i] << ", " << points.ys[i];
    }
}

std::int64_t CopiedPixels(const ScreenReadPlan& plan) {
    std::int64_t pixels = 0;
    for (const ScreenPiece& piece : plan.pieces) {
        pixels += static_cast<std::int64_t>(piece.source.right - piece.source.left) *
                  (piece.source.bottom - piece.source.top);
    }
    return pixels;
}

TEST(ScreenReadPlanTest, BoardIsCopiedAsOneStripPerRowAndColumnOfCells) {
    const Points points = BoardCrosses();
    const ScreenReadPlan plan = PlanScreenRead(points.xs, points.ys, Screen);
    EXPECT_EQ(plan.pieces.size(), 16u);
    EXPECT_LT(CopiedPixels(plan), 16 * 401 + 1);
    // The rows are copied once more at the end, below everything else.
    EXPECT_EQ(plan.rowPieces, 8u);
    for (std::size_t row = 0; row < plan.rowPieces; ++row) {
        EXPECT_EQ(plan.pieces[row].source.bottom - plan.pieces[row].source.top, 1);
    }
    EXPECT_EQ(plan.recheckY + 8, plan.bufferHeight);
    ExpectEveryPointReadsItsOwnPixel(points, plan);
}

TEST(ScreenReadPlanTest, ScatteredPointsAreCopiedAsTheRectangleAroundThem) {
    const Points points = Scattered();
    const ScreenReadPlan plan = PlanScreenRead(points.xs, points.ys, Screen);
    ASSERT_EQ(plan.pieces.size(), 1u);
    EXPECT_EQ(plan.pieces[0].source, (WindowRect{100, 50, 374, 133}));
    ExpectEveryPointReadsItsOwnPixel(points, plan);
}

TEST(ScreenReadPlanTest, StripsAndScatteredPointsTogether) {
    Points points = BoardCrosses();
    const Points scattered = Scattered();
    for (std::size_t i = 0; i < scattered.xs.size(); ++i)
        points.Add(scattered.xs[i], scattered.ys[i]);
    const ScreenReadPlan plan = PlanScreenRead(points.xs, points.ys, Screen);
    EXPECT_EQ(plan.pieces.size(), 17u);
    ExpectEveryPointReadsItsOwnPixel(points, plan);
}

TEST(ScreenReadPlanTest, PointsOffTheScreenAreNotCopied) {
    Points points = BoardCrosses();
    for (std::int32_t& x : points.xs) x += 800;  // the right columns run off the screen
    points.Add(-1, 10);
    points.Add(10, 768);
    const ScreenReadPlan plan = PlanScreenRead(points.xs, points.ys, Screen);
    for (const ScreenPiece& piece : plan.pieces) {
        EXPECT_GE(piece.source.left, Screen.left);
        EXPECT_LE(piece.source.right, Screen.right);
    }
    ExpectEveryPointReadsItsOwnPixel(points, plan);
}

// A game on a monitor left of or above the main one, or over the edge between them.
class ScreenReadPlanOtherMonitorTest
    : public ::testing::TestWithParam<std::pair<std::int32_t, std::int32_t>> {};

TEST_P(ScreenReadPlanOtherMonitorTest, BoardLeftOfOrAboveTheMainReadsItsOwnPixels) {
    const auto [left, top] = GetParam();
    const Points points = BoardCrosses(left, top);
    const ScreenReadPlan plan = PlanScreenRead(points.xs, points.ys, ScreenOfThreeMonitors);
    EXPECT_EQ(plan.pieces.size(), 16u);
    for (const ScreenPiece& piece : plan.pieces) {
        EXPECT_GE(piece.bufferX, 0);
        EXPECT_GE(piece.bufferY, 0);
    }
    ExpectEveryPointReadsItsOwnPixel(points, plan, ScreenOfThreeMonitors);
}

INSTANTIATE_TEST_SUITE_P(GamePlaces, ScreenReadPlanOtherMonitorTest,
                         ::testing::Values(std::pair{-1600, -300}, std::pair{100, -900},
                                           std::pair{-481, -213}));

TEST(ScreenReadPlanTest, PointsOffTheScreensLeftAndTopAreNotCopied) {
    // The game window stands this far beyond the screen's left and top edges.
    constexpr std::int32_t Beyond = 300;
    const Points points =
        BoardCrosses(ScreenOfThreeMonitors.left - Beyond, ScreenOfThreeMonitors.top - Beyond);
    const ScreenReadPlan plan = PlanScreenRead(points.xs, points.ys, ScreenOfThreeMonitors);
    for (const ScreenPiece& piece : plan.pieces) {
        EXPECT_GE(piece.source.left, ScreenOfThreeMonitors.left);
        EXPECT_GE(piece.source.top, ScreenOfThreeMonitors.top);
    }
    ExpectEveryPointReadsItsOwnPixel(points, plan, ScreenOfThreeMonitors);
}

TEST(ScreenReadPlanTest, NothingOnTheScreenCopiesNothing) {
    const std::vector<std::int32_t> xs = {-5, 2000};
    const std::vector<std::int32_t> ys = {10, 10};
    const ScreenReadPlan plan = PlanScreenRead(xs, ys, Screen);
    EXPECT_TRUE(plan.pieces.empty());
    EXPECT_EQ(plan.pointIndex, (std::vector<std::int64_t>{-1, -1}));
}

}  // namespace
