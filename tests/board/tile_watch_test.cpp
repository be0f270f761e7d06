// Watching the candidate's tile between a tried-again move's two clicks: a tile that starts
// to slide, or shows another colour, has left; marks, glints and frames drawn over a tile
// that stands have not.

#include "board/tile_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "board/capture.h"
#include "board/rest.h"
#include "board/tile_pictures.h"
#include "support/bot_fixture.h"

namespace {

using namespace tile_pictures;

constexpr int Cell = 28;
constexpr std::int32_t WatchMs = 200;
// Longer than a board must hold still for its kinds to be known.
constexpr std::int64_t LearnHoldMs = 300;

struct WatchCase {
    const char* name;
    std::function<void()> paint;  // what the screen shows once the first click is sent
    bool leaves;
};

void PrintTo(const WatchCase& c, std::ostream* out) { *out << c.name; }

// A tile lit or dimmed in place shows a blend of no kind.
constexpr double LightAmount = 0.3;

ColourValue OneUnitOff(ColourValue colour) { return colour + 0x010001; }

class TileWatchTest : public BotTest, public ::testing::WithParamInterface<WatchCase> {
  protected:
    void SetUp() override {
        BotTest::SetUp();
        Bot.WindowRect = {0, 0, 800, 600};
        SetTileStyle(TileStyle::Gem);
        BeginRestTracking();
        // The settled board held still long enough for its kinds to be known.
        PaintSettledBoard();
        Capture();
        fake::AdvanceClock(LearnHoldMs);
        ASSERT_TRUE(Capture());
        ASSERT_TRUE(BoardAtRest());
    }

    static bool Capture() {
        ResetCycle();
        return CaptureBoard();
    }

    static int SleptMs() {
        const std::vector<int> sleeps = fake::Sleeps();
        return std::accumulate(sleeps.begin(), sleeps.end(), 0);
    }
};

TEST_P(TileWatchTest, ALeavingTileIsSeenAtTheFirstLookAStandingOneIsWatchedTheWholeTime) {
    GetParam().paint();
    const int sleptBefore = SleptMs();
    EXPECT_EQ(TileLeavesWithin(Cell, WatchMs), GetParam().leaves);
    if (GetParam().leaves) {
        EXPECT_EQ(SleptMs(), sleptBefore) << "seen at the first look";
    } else {
        EXPECT_GE(SleptMs() - sleptBefore, WatchMs);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TileWatchTest,
    ::testing::Values(
        WatchCase{"StillBoard", [] {}, false},
        WatchCase{"SlidTwoPixelsRight", [] { PaintTile(Cell, KindAt(Cell), 2, 0); }, true},
        WatchCase{"SlidTwoPixelsUp", [] { PaintTile(Cell, KindAt(Cell), 0, -2); }, true},
        // Swapped without a slide: the neighbour's kind stands at the sample point at once.
        WatchCase{"AnotherKindInItsPlace", [] { PaintTile(Cell, KindAt(Cell + 1)); }, true},
        // A tile drawn at a sub-pixel offset may reach a pixel further from frame to frame.
        WatchCase{"OnePixelOff", [] { PaintTile(Cell, KindAt(Cell), 1, 0); }, false},
        WatchCase{"ShadeAUnitOff", [] { PaintTile(Cell, OneUnitOff(KindAt(Cell))); }, false},
        WatchCase{"LitByABandOfLight", [] { PaintTile(Cell, Faded(KindAt(Cell), LightAmount)); },
                  false},
        WatchCase{"GrownOnEverySide", [] { PaintGrownTile(Cell, KindAt(Cell), 3); }, false},
        WatchCase{"SelectionRing", [] { PaintSelectionMark(Cell); }, false},
        WatchCase{"HoverFrame", [] { PaintHoverFrame(Cell); }, false},
        WatchCase{"GlintAcrossTheTop", [] { PaintGlintAcrossTop(Cell, 20); }, false},
        WatchCase{"SparkleOffTheCentre", [] { PaintSparkle(Cell, 6, 6); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TileWatchTest, ACellNotInThePictureIsTakenToStandAfterTheWholeTime) {
    Bot.XList.clear();
    Bot.YList.clear();
    const int sleptBefore = SleptMs();
    EXPECT_FALSE(TileLeavesWithin(Cell, WatchMs));
    EXPECT_EQ(SleptMs() - sleptBefore, WatchMs);
    EXPECT_FALSE(TileLeavesWithin(0, WatchMs));
}

}  // namespace
