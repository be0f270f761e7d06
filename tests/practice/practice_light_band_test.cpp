#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "light_band.h"
#include "locks.h"
#include "palette.h"
#include "practice_session_driver.h"
#include "tile_colours.h"

namespace practice {
namespace {

constexpr Frame kFrames[] = {{4, 23}, {3, 29}, {0, 0}};
constexpr Frame kFrame = SessionDriver::kFrame;
constexpr std::uint64_t kStartMs = SessionDriver::kStartMs;
// A band 24 px across at 45 degrees covers about 34 px of each row.
constexpr int kRowSpan = 34;

bool Covers(const std::vector<ColourRect>& pieces, Point p) {
    return std::any_of(pieces.begin(), pieces.end(),
                       [&](const ColourRect& piece) { return piece.rect.Contains(p); });
}

TEST(PracticeLightBand, CrossesEverySamplePointEachSweepAndIsOffTheBoardBetween) {
    for (const Frame frame : kFrames) {
        SCOPED_TRACE("frame " + std::to_string(frame.x) + "," + std::to_string(frame.y));
        const Rect board = BoardRect(frame);
        std::vector<bool> crossed(kCellCount, false);
        for (std::uint64_t ms = 0; ms < kLightBandPeriodMs; ++ms) {
            const std::vector<ColourRect> pieces = LightBandAt(ms, frame);
            if (ms == 0 || ms >= kLightBandMs) {
                ASSERT_TRUE(pieces.empty()) << ms << " ms";
                continue;
            }
            for (const ColourRect& piece : pieces) {
                ASSERT_EQ(Intersection(piece.rect, board), piece.rect) << "cut to the board";
                ASSERT_EQ(piece.colour, kLightBandColour);
            }
            for (int i = 0; i < kCellCount; ++i) {
                if (Covers(pieces, SamplePointInClient({i / kBoardSize, i % kBoardSize}, frame))) {
                    crossed[static_cast<size_t>(i)] = true;
                }
            }
        }
        EXPECT_EQ(std::count(crossed.begin(), crossed.end(), true), kCellCount);
        EXPECT_EQ(LightBandAt(kLightBandPeriodMs + kLightBandMs / 2, frame),
                  LightBandAt(kLightBandMs / 2, frame))
            << "once every period";
    }
    EXPECT_FALSE(IsTableColour(kLightBandColour));
    EXPECT_NE(kLightBandColour, kBoardFrameColour);
}

TEST(PracticeLightBand, IsABandAtFortyFiveDegreesMovingLeftToRight) {
    const Rect board = BoardRect(kFrame);
    const std::vector<ColourRect> pieces = LightBandAt(kLightBandMs / 2, kFrame);
    int whole = 0;
    for (size_t i = 0; i + 1 < pieces.size(); ++i) {
        const Rect& upper = pieces[i].rect;
        const Rect& lower = pieces[i + 1].rect;
        ASSERT_EQ(lower.top, upper.top + 1) << "one piece a row";
        if (upper.left > board.left && lower.right < board.right) {
            ++whole;
            EXPECT_EQ(upper.right - upper.left, kRowSpan);
            EXPECT_EQ(lower.left, upper.left - 1) << "rising to the right";
        }
    }
    EXPECT_GT(whole, kCellPitch);
    // A row's piece moves right as the sweep goes on.
    const int row = (board.top + board.bottom) / 2;
    int last = board.left - kRowSpan;
    for (std::uint64_t ms = 1; ms < kLightBandMs; ms += kFrameMs) {
        for (const ColourRect& piece : LightBandAt(ms, kFrame)) {
            if (piece.rect.top != row) continue;
            EXPECT_GE(piece.rect.right, last);
            last = piece.rect.right;
        }
    }
    EXPECT_EQ(last, board.right);
}

TEST(PracticeLightBand, PassesOverABoardAtRestThatTakesPressesMeanwhile) {
    Options options;
    options.ready = ReadyMode::kNone;
    options.seed = 4;
    options.animationMs = 100;
    options.lightBand = true;
    SessionDriver driver;
    driver.Start(options);
    Session& session = driver.Get();
    const std::uint64_t during = kStartMs + kLightBandMs / 2;
    EXPECT_EQ(session.FloatersAt(kFrame, during).lightBand, LightBandAt(kLightBandMs / 2, kFrame));
    EXPECT_TRUE(session.FloatersAt(kFrame, kStartMs + kLightBandMs).lightBand.empty());
    // Frames while it crosses, none between sweeps but for the next one's start.
    session.OnTick(during);
    EXPECT_EQ(session.NextWakeMs(), during + kFrameMs);
    session.OnTick(kStartMs + kLightBandMs + 1);
    EXPECT_EQ(session.NextWakeMs(), kStartMs + kLightBandPeriodMs);
    // A move played while the band crosses the board is played as ever.
    const std::uint64_t next = kStartMs + kLightBandPeriodMs + kLightBandMs / 2;
    session.OnTick(next);
    ASSERT_FALSE(session.FloatersAt(kFrame, next).lightBand.empty());
    const TileSwap swap = FreeSwaps(session.GetGame().GetBoard()).front();
    driver.Press(swap.first, next);
    driver.Press(swap.second, next);
    EXPECT_EQ(driver.Count(R"("valid":true)"), 1);
    EXPECT_EQ(driver.Count(R"("event":"ignored")"), 0);
    // Nothing is logged for it, and it shows over the ready screen never.
    EXPECT_EQ(driver.Count("light"), 1) << "only the start event's switch";
    options.ready = ReadyMode::kFirst;
    driver.Start(options);
    EXPECT_TRUE(driver.Get().FloatersAt(kFrame, during).lightBand.empty());
    EXPECT_EQ(driver.Get().NextWakeMs(), std::nullopt);
}

}  // namespace
}  // namespace practice
