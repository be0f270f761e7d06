#include <gtest/gtest.h>

#include "layout.h"

namespace practice {
namespace {

struct FrameCase {
    const char* name;
    Frame frame;
};

class PracticeLayoutTest : public ::testing::TestWithParam<FrameCase> {};

// Frames seen or expected: Wine without a window manager (with and without a sizing
// border), Windows 10 and 11 with and without sizing borders, and no frame at all.
INSTANTIATE_TEST_SUITE_P(
    PracticeFrames, PracticeLayoutTest,
    ::testing::Values(FrameCase{"WineFixed", {3, 22}}, FrameCase{"WineSizable", {4, 23}},
                      FrameCase{"WindowsFixed", {3, 26}}, FrameCase{"WindowsSizable", {8, 31}},
                      FrameCase{"WindowsLargeCaption", {8, 40}}, FrameCase{"NoFrame", {0, 0}}),
    [](const auto& info) { return info.param.name; });

TEST_P(PracticeLayoutTest, SampleAndClickPointsShareTheCellsTile) {
    const Frame frame = GetParam().frame;
    for (int r = 0; r < kBoardSize; ++r) {
        for (int c = 0; c < kBoardSize; ++c) {
            const Rect tile = TileRect({r, c}, frame);
            EXPECT_EQ(tile.right - tile.left, kTileSize);
            EXPECT_EQ(tile.bottom - tile.top, kTileSize);
            EXPECT_TRUE(tile.Contains(SamplePointInClient({r, c}, frame))) << r << "," << c;
            EXPECT_TRUE(tile.Contains(ClickPoint({r, c}))) << r << "," << c;
            EXPECT_EQ(CellAt(ClickPoint({r, c}), frame), (Cell{r, c}));
            EXPECT_EQ(CellAt(SamplePointInClient({r, c}, frame), frame), (Cell{r, c}));
        }
    }
}

TEST_P(PracticeLayoutTest, TilesDoNotOverlap) {
    const Frame frame = GetParam().frame;
    const Rect a = TileRect({3, 3}, frame);
    const Rect right = TileRect({3, 4}, frame);
    const Rect below = TileRect({4, 3}, frame);
    EXPECT_LE(a.right, right.left);
    EXPECT_LE(a.bottom, below.top);
}

TEST_P(PracticeLayoutTest, ReadyButtonHoldsProbeAndClickPoints) {
    const Frame frame = GetParam().frame;
    const Rect button = ReadyButtonRect(frame);
    EXPECT_TRUE(button.Contains({kReadyProbeX - frame.x, kReadyProbeY - frame.y}));
    EXPECT_TRUE(button.Contains({kReadyClickX, kReadyClickY}));
}

TEST(PracticeLayout, PointsInGapsOrOffTheBoardHitNoCell) {
    const Frame frame{4, 23};
    EXPECT_FALSE(CellAt({10, 10}, frame).has_value());
    const Rect last = TileRect({7, 7}, frame);
    EXPECT_FALSE(CellAt({last.right + kCellPitch, last.top}, frame).has_value());
    EXPECT_FALSE(CellAt({last.left, last.bottom + kCellPitch}, frame).has_value());
}

}  // namespace
}  // namespace practice
