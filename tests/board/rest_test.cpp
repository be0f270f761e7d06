// The rest check on pictures of a board as games draw them: idle decoration must not
// hold play back, and a board in motion must never be played.

#include "board/rest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/capture.h"
#include "board/tile_pictures.h"
#include "support/bot_fixture.h"

namespace {

using namespace tile_pictures;

// Until the kinds of tile are known, a picture must hold still this long.
constexpr std::int64_t LearnHoldMs = 90;
constexpr std::int64_t RefusedMoveMs = 500;
// A cell may show no known kind this long before it is left out of play.
constexpr int LoneCellMs = 1000;
// One display frame, about as often as the helper looks.
constexpr std::int64_t FrameMs = 16;

class RestTest : public BotTest {
  protected:
    void SetUp() override {
        BotTest::SetUp();
        Bot.WindowRect = {0, 0, 800, 600};
        BeginRestTracking();
    }

    // One capture as a cycle takes it, a frame after the last.
    bool Look() {
        fake::AdvanceClock(FrameMs);
        ResetCycle();
        CaptureBoard();
        return BoardAtRest();
    }

    // The settled board, seen long enough for its kinds of tile to be learnt.
    void LearnSettledBoard() {
        PaintSettledBoard();
        Look();
        fake::AdvanceClock(LearnHoldMs);
        ASSERT_TRUE(Look());
    }
};

TEST_F(RestTest, SettledBoardMustHoldStillUntilItsKindsAreKnownAndThenRestsAtOnce) {
    PaintSettledBoard();
    EXPECT_FALSE(Look());
    fake::AdvanceClock(LearnHoldMs - 2 * FrameMs);
    EXPECT_FALSE(Look());
    EXPECT_TRUE(Look());
    const TileReach rest = {RestReachUp, RestReachDown, RestReachLeft, RestReachRight};
    ASSERT_EQ(Bot.KindList.size(), 5u);
    for (const TileKind& kind : Bot.KindList) EXPECT_EQ(kind.reach, rest);

    // Another settled board of the same kinds, as after a move: at rest in the first look.
    PaintTile(1, KindAt(2));
    PaintTile(2, KindAt(1));
    EXPECT_TRUE(Look());
}

// --- Boards with colours of their own ------------------------------------------------------

struct OwnColoursCase {
    const char* name;
    std::vector<int> ownCells;  // cells in a colour seen nowhere else on the board
};

void PrintTo(const OwnColoursCase& board, std::ostream* out) { *out << board.name; }

class OwnColoursTest : public RestTest, public ::testing::WithParamInterface<OwnColoursCase> {};

// A colour of its own: a special tile, or a board drawn in 64 colours. Learnt from a board
// that held still as a whole, it is played like any kind.
TEST_P(OwnColoursTest, BoardHeldStillRestsAndEveryCellIsPlayed) {
    ColourList colours;
    for (int cell = 1; cell <= CellCount; ++cell) colours.push_back(KindAt(cell));
    for (const int cell : GetParam().ownCells) {
        colours[cell - 1] = NewColour + static_cast<ColourValue>(cell);
    }
    for (int cell = 1; cell <= CellCount; ++cell) PaintTile(cell, colours[cell - 1]);
    EXPECT_FALSE(Look());
    fake::AdvanceClock(LearnHoldMs);
    ASSERT_TRUE(Look());
    for (int cell = 1; cell <= CellCount; ++cell) {
        EXPECT_FALSE(IsMissedCellColour(Bot.PlayableList[cell - 1])) << cell;
    }
    // The same colours after a swap: at rest in its first look.
    PaintTile(1, colours[1]);
    PaintTile(2, colours[0]);
    EXPECT_TRUE(Look());
}

std::vector<int> AllCells() {
    std::vector<int> cells;
    for (int cell = 1; cell <= CellCount; ++cell) cells.push_back(cell);
    return cells;
}

INSTANTIATE_TEST_SUITE_P(Boards, OwnColoursTest,
                         ::testing::Values(OwnColoursCase{"OneSpecialTile", {30}},
                                           OwnColoursCase{"TwoSpecialTiles", {5, 58}},
                                           OwnColoursCase{"EveryCell", AllCells()}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- One picture after the settled board, judged rest or motion ----------------------------

struct PictureCase {
    const char* name;
    void (*paint)();
    bool atRest;
};

class RestPictureTest : public RestTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(RestPictureTest, JudgesWhatTheTilesShow) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    GetParam().paint();
    EXPECT_EQ(Look(), GetParam().atRest);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, RestPictureTest,
    ::testing::Values(
        // Decoration: what moves leaves every tile's colour where it was, or cuts its
        // reach short.
        PictureCase{"GlintOverTileCorners",
                    [] {
                        for (int cell = 1; cell <= 64; ++cell) PaintGlintOverCorner(cell);
                    },
                    true},
        PictureCase{"Sparkles",
                    [] {
                        PaintSparkle(10, -15, 15);
                        PaintSparkle(20, 12, -3);   // inside the flat centre, off the axes
                        PaintSparkle(44, -2, 2);    // on the reach down from the sample point
                        PaintSparkle(63, 18, -18);  // on the edge
                    },
                    true},
        PictureCase{"ParticlesInTheGaps",
                    [] {
                        for (int cell : {1, 12, 30, 47}) PaintParticleInGapRightOf(cell);
                    },
                    true},
        PictureCase{"HoverFrame", [] { PaintHoverFrame(36); }, true},
        PictureCase{"SelectionMark", [] { PaintSelectionMark(19); }, true},
        PictureCase{"AllTogether",
                    [] {
                        for (int cell = 1; cell <= 64; ++cell) PaintGlintOverCorner(cell);
                        PaintSparkle(20, 12, -3);
                        PaintParticleInGapRightOf(12);
                        PaintHoverFrame(36);
                        PaintSelectionMark(19);
                    },
                    true},
        // Motion.
        PictureCase{"TileTwoPixelsAboveItsCell", [] { PaintTile(29, KindAt(29), 0, -2); }, false},
        PictureCase{"TileTwoPixelsBelowItsCell", [] { PaintTile(29, KindAt(29), 0, 2); }, false},
        PictureCase{"TileOnePixelRightOfItsCell", [] { PaintTile(29, KindAt(29), 1, 0); }, false},
        PictureCase{"ClearedLineFading",
                    [] {
                        for (int cell : {1, 2, 3}) PaintTile(cell, Faded(KindAt(1), 0.4));
                    },
                    false},
        PictureCase{"HalfSwappedPair",
                    [] {
                        PaintTile(27, KindAt(27), 24, 0);
                        PaintTile(28, KindAt(28), -24, 0);
                    },
                    false},
        PictureCase{"TileDroppingInFromAboveTheBoard", [] { PaintTile(4, KindAt(12), 0, -20); },
                    false},
        PictureCase{"TwoTilesChangingColour",  // as in a reshuffle
                    [] {
                        PaintTile(9, Faded(KindAt(9), 0.2));
                        PaintTile(40, Faded(KindAt(40), 0.2));
                    },
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Cells left out of play -------------------------------------------------------------------

// A hint pulsing over a tile's centre: its colour at the sample point changes each frame.
void PulseHintOver(int cell, int frame) { PaintTile(cell, Faded(NewColour, 0.05 * (frame % 10))); }

TEST_F(RestTest, OneTileRecolouredOnItsOwnForASecondIsLeftOutAndTheRestPlayed) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    int frame = 0;
    PulseHintOver(20, frame++);
    EXPECT_FALSE(Look()) << "a move's first frames recolour a single tile too";
    for (int i = 2; i * FrameMs < LoneCellMs; ++i) {
        PulseHintOver(20, frame++);
        ASSERT_FALSE(Look()) << "frame " << i;
    }
    PulseHintOver(20, frame++);
    EXPECT_TRUE(Look());
    EXPECT_TRUE(IsMissedCellColour(Bot.PlayableList[19]));
    for (int cell = 1; cell <= 64; ++cell) {
        if (cell == 20) continue;
        EXPECT_EQ(Bot.PlayableList[cell - 1], KindAt(cell)) << cell;
    }
    PulseHintOver(20, frame++);
    EXPECT_TRUE(Look());
    PaintTile(1, Faded(KindAt(1), 0.1));  // another tile begins to change
    EXPECT_FALSE(Look());
}

TEST_F(RestTest, OneTileRecolouredFromTheStartDoesNotStopTheKindsBeingLearnt) {
    PaintSettledBoard();
    int frame = 0;
    for (int i = 0; i * FrameMs <= LoneCellMs; ++i) {
        PulseHintOver(20, frame++);
        Look();
    }
    PulseHintOver(20, frame++);
    EXPECT_TRUE(Look());
    EXPECT_EQ(Bot.KindList.size(), 5u);
    EXPECT_TRUE(IsMissedCellColour(Bot.PlayableList[19]));
}

TEST_F(RestTest, DecorationFromTheStartDoesNotStopTheKindsBeingLearnt) {
    PaintSettledBoard();
    for (int cell = 1; cell <= 64; ++cell) PaintGlintOverCorner(cell);
    PaintHoverFrame(36);
    Look();
    fake::AdvanceClock(LearnHoldMs);
    EXPECT_TRUE(Look());
    PaintSettledBoard();  // the glints have moved on: the tiles reach further than with them
    Look();
    fake::AdvanceClock(LearnHoldMs);
    EXPECT_TRUE(Look()) << "learnt again once the board held still";
}

TEST_F(RestTest, BackgroundBetweenTwoTilesOfASlowSwapIsNoKind) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    // Halfway through a slow vertical swap of cells 5 and 13, frame after frame: the
    // board's background shows at cell 5's sample point between the two tiles.
    for (int step = 0; step < 20; ++step) {
        PaintTile(5, 0x000000);
        PaintTile(13, 0x000000);
        PaintTile(5, KindAt(5), 0, 20 + step / 4);
        PaintTile(13, KindAt(13), 0, -20 - step / 4);
        ASSERT_FALSE(Look()) << step;
    }
    for (const TileKind& kind : Bot.KindList) EXPECT_NE(kind.colour, 0x000000u);
}

TEST_F(RestTest, HolesWhileATileDropsInSlowlyAreNoKind) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    // Two holes in a column, and the tile above them dropping in a pixel a frame.
    PaintTile(10, 0x000000);
    PaintTile(18, 0x000000);
    for (int above = 40; above > 20; --above) {
        PaintTile(2, KindAt(10), 0, -above);
        ASSERT_FALSE(Look()) << above << " px above";
    }
    for (const TileKind& kind : Bot.KindList) EXPECT_NE(kind.colour, 0x000000u);
}

TEST_F(RestTest, TilesFallingAPixelAFrameNeverHoldStill) {
    // Two tiles falling slowly keep their colours at their sample points for many
    // frames; the hole above them shows the board's background all along.
    PaintSettledBoard();
    for (int above = 30; above > 0; --above) {
        PaintTile(13, 0x000000);
        PaintTile(21, KindAt(13), 0, -above);
        PaintTile(29, KindAt(21), 0, -above);
        ASSERT_FALSE(Look()) << above << " px above";
        for (const TileKind& kind : Bot.KindList) ASSERT_NE(kind.colour, 0x000000u) << above;
    }
}

TEST_F(RestTest, NewKindOfTileWaitsUntilItHasHeldStill) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    PaintTile(9, NewColour);
    PaintTile(40, NewColour);
    EXPECT_FALSE(Look());
    fake::AdvanceClock(LearnHoldMs);
    EXPECT_TRUE(Look());
    EXPECT_EQ(Bot.PlayableList[8], NewColour) << "learnt as a kind of tile";
}

TEST_F(RestTest, TileOffItsCellIsMotionEvenInAFrameThatHoldsLong) {
    PaintSettledBoard();
    PaintTile(29, KindAt(29), 0, -3);
    Look();
    fake::AdvanceClock(10 * LearnHoldMs);
    EXPECT_FALSE(Look()) << "its kind's other tiles show where it belongs";
}

TEST_F(RestTest, BoardWithALineIsNeverAtRest) {
    PaintSettledBoard();
    for (int cell : {62, 63, 64}) PaintTile(cell, KindAt(61));
    Look();
    fake::AdvanceClock(10 * LearnHoldMs);
    EXPECT_FALSE(Look());
}

TEST_F(RestTest, StartForgetsTheKinds) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    BeginRestTracking();
    EXPECT_FALSE(Look());
}

TEST_F(RestTest, OutOfViewTheKindsAreKeptButTheHeldColoursForgotten) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    RestartRest();
    EXPECT_TRUE(Look()) << "a board of known kinds rests at once";
    PaintTile(9, NewColour);
    PaintTile(40, NewColour);
    RestartRest();
    EXPECT_FALSE(Look());
}

// --- The picture the last move was played on ------------------------------------------------

TEST_F(RestTest, PictureOfTheLastMoveWaitsForAnAnswerOrTheRefusalTime) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    NoteMovePlayed(SteadyMilliseconds());
    PaintSelectionMark(19);  // marks and hover frames are no answer
    PaintHoverFrame(20);
    EXPECT_FALSE(Look());
    fake::AdvanceClock(RefusedMoveMs - 3 * FrameMs);
    EXPECT_FALSE(Look()) << "the move may still be answered";
    EXPECT_TRUE(Look()) << "a refused move must not stop play";
}

// A window that flashes over the board as it appears (drawn black for a few frames
// under Wine at 150 %) comes before the game's answer reaches the screen.
TEST_F(RestTest, PictureOfTheLastMoveShownAgainAfterAnotherStillWaits) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    NoteMovePlayed(SteadyMilliseconds());
    for (int cell = 1; cell <= CellCount; ++cell) PaintTile(cell, 0x000000);
    EXPECT_FALSE(Look());
    PaintSettledBoard();
    EXPECT_FALSE(Look()) << "the move may still be answered";
    fake::AdvanceClock(RefusedMoveMs);
    EXPECT_TRUE(Look()) << "a refused move must not stop play";
}

TEST_F(RestTest, NewColoursAtTheCellsAnswerTheMove) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    NoteMovePlayed(SteadyMilliseconds());
    PaintTile(1, KindAt(2));
    PaintTile(2, KindAt(1));
    EXPECT_TRUE(Look());
}

TEST_F(RestTest, ACellLeftOutOfPlayDoesNotAnswerTheMove) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    int frame = 0;
    for (int i = 0; i < LoneCellMs / FrameMs; ++i) {
        PulseHintOver(20, frame++);
        Look();
    }
    ASSERT_TRUE(Look());
    NoteMovePlayed(SteadyMilliseconds());
    PulseHintOver(20, frame++);
    EXPECT_FALSE(Look());
}

}  // namespace
