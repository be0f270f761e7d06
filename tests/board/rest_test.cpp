// The rest check on pictures of a board as games draw them: idle decoration must not
// hold play back, and a board in motion must never be played.

#include "board/rest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "board/capture.h"
#include "board/tile_pictures.h"
#include "support/bot_fixture.h"
#include "support/game_geometry.h"

namespace {

using namespace tile_pictures;

// Until the kinds of tile are known, a picture must hold still this long.
constexpr std::int64_t LearnHoldMs = 90;
constexpr std::int64_t UnansweredMoveMs = 500;
// A pair shaken by the game and put back is a refusal once the board holds this long.
constexpr std::int64_t ShakeEndHoldMs = 90;
// A board shaken as a whole, and each move's settled board while the game may shake it,
// must hold still this long.
constexpr std::int64_t BoardMotionHoldMs = 90;
// A tile recoloured in place is left out of play after this long.
constexpr int RecolouredLeftOutMs = 300;
// While a few cells change, the rest must hold this long to teach the kinds of tile.
constexpr int LearnBesideAChangeMs = 500;
// A move whose last click went to no cell of the board.
constexpr std::int32_t NoCell = 0;
// One display frame, about as often as the helper looks.
constexpr std::int64_t FrameMs = 16;

class RestTest : public BotTest {
  protected:
    void SetUp() override {
        BotTest::SetUp();
        Bot.WindowRect = {0, 0, 800, 600};
        SetTileStyle(TileStyle::Gem);
        BeginRestTracking();
    }

    // One capture as a cycle takes it, a frame after the last.
    bool Look() {
        fake::AdvanceClock(FrameMs);
        ResetCycle();
        CaptureBoard();
        return BoardAtRest();
    }

    // A move played on the learnt settled board, answered by a line in the top row's first
    // three cells, then by their holes.
    void ClearALineAfterAMove() {
        ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
        NoteMovePlayed(2, SteadyMilliseconds());
        for (int cell : {1, 2, 3}) PaintTile(cell, KindAt(1));
        EXPECT_FALSE(Look());
        for (int cell : {1, 2, 3}) PaintHole(cell);
        EXPECT_FALSE(Look());
    }

    // The settled board learnt, then two kinds that make no line there standing in the cell
    // drawn dx px off, each long enough for the cell to learn how it draws its tiles.
    void TeachCellDrawnOff(int cell, std::int32_t dx) {
        constexpr std::int64_t StoodMs = 800;
        ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
        for (const ColourValue kind : {KindAt(cell), KindAt(1)}) {
            PaintTile(cell, kind, dx, 0);
            for (std::int64_t held = 0; held < StoodMs; held += FrameMs) Look();
            ASSERT_TRUE(Look()) << "the cell draws its tiles " << dx << " px off";
        }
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
    ASSERT_EQ(KnownKinds().size(), 5u);
    for (const TileKind& kind : KnownKinds()) EXPECT_EQ(kind.reach, rest);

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
    // Colours more than a unit apart: shades a unit apart would be one kind's.
    constexpr ColourValue OwnColourStep = 3;
    for (const int cell : GetParam().ownCells) {
        colours[cell - 1] = NewColour + static_cast<ColourValue>(cell) * OwnColourStep;
    }
    for (int cell = 1; cell <= CellCount; ++cell) PaintTile(cell, colours[cell - 1]);
    EXPECT_FALSE(Look());
    fake::AdvanceClock(LearnHoldMs);
    ASSERT_TRUE(Look());
    for (int cell = 1; cell <= CellCount; ++cell) {
        EXPECT_FALSE(IsMissedCellColour(PlayableColours()[cell - 1])) << cell;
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

// --- Tiles drawn as other games draw them ---------------------------------------------------

struct DrawnTileCase {
    const char* name;
    TileStyle style;
    std::int32_t dx;
    std::int32_t dy;
    bool atRest;
};

void PrintTo(const DrawnTileCase& tile, std::ostream* out) { *out << tile.name; }

class DrawnTileTest : public RestTest, public ::testing::WithParamInterface<DrawnTileCase> {};

// A board learnt at rest, then one tile off its cell as in a fall: whatever the tiles
// look like, a tile that is not on its cell is motion.
TEST_P(DrawnTileTest, TileOffItsCellIsMotion) {
    SetTileStyle(GetParam().style);
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    PaintTile(29, KindAt(29), GetParam().dx, GetParam().dy);
    EXPECT_EQ(Look(), GetParam().atRest);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, DrawnTileTest,
    ::testing::Values(DrawnTileCase{"FlatAtRest", TileStyle::Flat, 0, 0, true},
                      DrawnTileCase{"Flat4Above", TileStyle::Flat, 0, -4, false},
                      DrawnTileCase{"Flat12Above", TileStyle::Flat, 0, -12, false},
                      DrawnTileCase{"Flat16Above", TileStyle::Flat, 0, -16, false},
                      DrawnTileCase{"Flat20Above", TileStyle::Flat, 0, -20, false},
                      DrawnTileCase{"Flat12Below", TileStyle::Flat, 0, 12, false},
                      DrawnTileCase{"Flat1Right", TileStyle::Flat, 1, 0, false},
                      DrawnTileCase{"TouchingAtRest", TileStyle::FlatTouching, 0, 0, true},
                      DrawnTileCase{"Touching4Above", TileStyle::FlatTouching, 0, -4, false},
                      DrawnTileCase{"Touching12Above", TileStyle::FlatTouching, 0, -12, false},
                      DrawnTileCase{"Touching20Above", TileStyle::FlatTouching, 0, -20, false},
                      DrawnTileCase{"PictureAtRest", TileStyle::Picture, 0, 0, true},
                      DrawnTileCase{"Picture2Above", TileStyle::Picture, 0, -2, false},
                      DrawnTileCase{"Picture12Above", TileStyle::Picture, 0, -12, false},
                      DrawnTileCase{"Picture3Left", TileStyle::Picture, -3, 0, false},
                      DrawnTileCase{"Gem16Above", TileStyle::Gem, 0, -16, false},
                      DrawnTileCase{"Gem6Below", TileStyle::Gem, 0, 6, false}),
    [](const auto& info) { return std::string(info.param.name); });

class GrownTileTest : public RestTest, public ::testing::WithParamInterface<TileStyle> {};

// A hover effect grows the tile under the pointer a few pixels on every side and back.
TEST_P(GrownTileTest, TileGrowingInPlaceIsAtRest) {
    SetTileStyle(GetParam());
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    for (const std::int32_t grow : {1, 2, 3, 2, 1, 0}) {
        PaintGrownTile(29, KindAt(29), grow);
        EXPECT_TRUE(Look()) << grow << " px";
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, GrownTileTest,
                         ::testing::Values(TileStyle::Gem, TileStyle::Flat, TileStyle::Picture));

// --- Pictures drawn at fractions of a pixel --------------------------------------------------

// A game that draws its anti-aliased pictures at fractions of a pixel draws its tiles a
// pixel further to one side in some cells than in others, for good: like a tile a pixel
// off its cell, but still. Once seen still, every kind is played at once in such a cell.
struct OffsetCell {
    int cell;
    std::int32_t dx;
    std::int32_t dy;
};
const OffsetCell WiderCells[] = {{5, 1, 0}, {20, 0, -1}, {37, -1, 0}, {50, 1, 1}};

class SubpixelPictureTest : public RestTest, public ::testing::WithParamInterface<TileStyle> {};

TEST_P(SubpixelPictureTest, AStillBoardIsPlayedWithinASecondAndEveryKindAtOnceAfterwards) {
    constexpr std::int64_t PlayedWithinMs = 1000;
    SetTileStyle(GetParam());
    PaintSettledBoard();
    for (const OffsetCell& wider : WiderCells) {
        PaintTile(wider.cell, KindAt(wider.cell), wider.dx, wider.dy);
    }
    const std::int64_t start = SteadyMilliseconds();
    while (!Look() && SteadyMilliseconds() - start < PlayedWithinMs) {
    }
    ASSERT_TRUE(BoardAtRest()) << "not played within a second";
    for (int cell = 1; cell <= 64; ++cell) {
        EXPECT_EQ(PlayableColours()[cell - 1], KindAt(cell)) << cell;
    }
    // Another board: other kinds in two of the wider cells, drawn as wide there.
    PaintTile(5, KindAt(6), WiderCells[0].dx, WiderCells[0].dy);
    PaintTile(6, KindAt(5));
    EXPECT_TRUE(Look());
}

INSTANTIATE_TEST_SUITE_P(Styles, SubpixelPictureTest,
                         ::testing::Values(TileStyle::Gem, TileStyle::Flat, TileStyle::Picture));

// Cells where every kind is drawn a pixel further right. One kind happens to stand in all
// of them when the kinds are learnt, so its reach is learnt a pixel longer than the others'.
// Once another kind has been seen at rest in one such cell, it is played at once in the rest.
TEST_F(RestTest, AKindSeenWiderInOneCellDrawnWiderIsPlayedAtOnceInTheOthers) {
    constexpr std::int64_t PlayedWithinMs = 1000;
    const ColourValue wideKind = KindAt(1);
    const ColourValue otherKind = KindAt(9);
    std::vector<int> widerCells;
    for (int cell = 1; cell <= 64; ++cell) {
        if (KindAt(cell) == wideKind) widerCells.push_back(cell);
    }
    PaintSettledBoard();
    for (const int cell : widerCells) PaintTile(cell, wideKind, 1, 0);
    for (std::int64_t held = 0; held < PlayedWithinMs; held += FrameMs) Look();
    ASSERT_TRUE(Look());

    // The other kind falls into two of those cells in turn (no line either way): the first
    // may hold play for a while, the second none.
    PaintTile(widerCells[0], otherKind, 1, 0);
    const std::int64_t start = SteadyMilliseconds();
    while (!Look() && SteadyMilliseconds() - start < PlayedWithinMs) {
    }
    ASSERT_TRUE(BoardAtRest()) << "not played within a second";
    PaintTile(widerCells[1], otherKind, 1, 0);
    EXPECT_TRUE(Look());
    EXPECT_EQ(PlayableColours()[static_cast<std::size_t>(widerCells[1] - 1)], otherKind);
}

// A cell that draws every kind a pixel further left, so a pixel short on the right. Once two
// tiles have stood there, a tile a pixel right of where the cell draws it is off its cell.
TEST_F(RestTest, ATilePixelOffInACellDrawnNarrowerIsMotionOnceTwoTilesStoodThere) {
    constexpr int Cell = 29;
    ASSERT_NO_FATAL_FAILURE(TeachCellDrawnOff(Cell, -1));
    PaintTile(Cell, KindAt(2), 0, 0);
    EXPECT_FALSE(Look());
    PaintTile(Cell, KindAt(2), -1, 0);
    EXPECT_TRUE(Look());
}

// A cell keeps the last four tiles that stood there long: one drawn a pixel wider, followed
// by four of other kinds drawn as their kinds are, no longer widens the cell, and a tile a
// pixel off there is motion again.
TEST_F(RestTest, ACellForgetsAWiderTileOnceFourOthersHaveStoodThere) {
    constexpr int Cell = 29;  // where any kind makes no line
    constexpr std::int64_t StoodMs = 760;
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    const auto stand = [this](ColourValue kind, std::int32_t dx) {
        PaintTile(Cell, kind, dx, 0);
        Look();
        fake::AdvanceClock(StoodMs);
        Look();
    };
    stand(KindAt(1), 1);
    PaintTile(Cell, KindAt(3), 1, 0);
    EXPECT_TRUE(Look()) << "the cell draws tiles a pixel wider";
    for (const int kindCell : {2, 3, 4, 5}) stand(KindAt(kindCell), 0);  // the other kinds
    PaintTile(Cell, KindAt(3), 1, 0);
    EXPECT_FALSE(Look()) << "the wider tile is forgotten";
}

// A glint sweeping the upper part of a tile on its own clock cuts the tile's reach short
// now and then, never its centre. Tiles that stood long while it lay over them teach no
// narrower cell: a tile of a third kind is played there at once, without it.
TEST_F(RestTest, AGlintOverTilesThatStoodLongTeachesNoNarrowerCell) {
    constexpr int Cell = 29;
    constexpr std::int64_t GlintFromMs = 640;  // into the tile's stay
    constexpr std::int64_t GlintForMs = 160;   // across the moment it has stood 700 ms
    constexpr std::int32_t GlintDownToSample = 48;
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    // Any kind makes no line in the cell; two other than its own, one after the other.
    for (const ColourValue kind : {KindAt(1), KindAt(2)}) {
        PaintTile(Cell, kind);
        for (std::int64_t held = 0; held < GlintFromMs; held += FrameMs) Look();
        PaintGlintAcrossTop(Cell, GlintDownToSample);
        for (std::int64_t held = 0; held < GlintForMs; held += FrameMs) Look();
        PaintTile(Cell, kind);
        ASSERT_TRUE(Look());
    }
    PaintTile(Cell, KindAt(3));
    EXPECT_TRUE(Look());
    EXPECT_EQ(PlayableColours()[Cell - 1], KindAt(3));
}

// A tile that only holds still for a while off its cell, or stands further off than a
// picture drawn a pixel or two wider, is never taken for one.
struct SettlingCase {
    const char* name;
    std::vector<std::int32_t> dys;  // where the tile stands in turn, above its cell
    std::int64_t holdMs;            // how long it stands at each
    bool atRestOffItsCell;
};

void PrintTo(const SettlingCase& settling, std::ostream* out) { *out << settling.name; }

class SettlingTileTest : public RestTest, public ::testing::WithParamInterface<SettlingCase> {};

TEST_P(SettlingTileTest, OnlyAPictureAPixelOrTwoWiderThatHoldsStillIsAtRest) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    bool atRest = false;
    for (const std::int32_t dy : GetParam().dys) {
        PaintTile(29, KindAt(29), 0, dy);
        for (std::int64_t held = 0; held < GetParam().holdMs; held += FrameMs) {
            atRest = Look() || atRest;
        }
    }
    EXPECT_EQ(atRest, GetParam().atRestOffItsCell);
    PaintTile(29, KindAt(29));
    EXPECT_TRUE(Look()) << "on its cell";
}

// An ease-out fall of two seconds holds each of its last pixels for up to half a second.
INSTANTIATE_TEST_SUITE_P(
    Tiles, SettlingTileTest,
    ::testing::Values(SettlingCase{"EaseOutFallsLastPixels", {-3, -2, -1}, 550, false},
                      SettlingCase{"ThreePixelsOffForGood", {-3}, 3000, false},
                      SettlingCase{"TwoPixelsOffForGood", {-2}, 1500, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Cells left out of play -------------------------------------------------------------------

// A hint pulsing over a tile's centre: its colour at the sample point changes each frame.
void PulseHintOver(int cell, int frame) { PaintTile(cell, Faded(NewColour, 0.05 * (frame % 10))); }

TEST_F(RestTest, OneTileRecolouredOnItsOwnForASecondIsLeftOutAndTheRestPlayed) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    int frame = 0;
    PulseHintOver(20, frame++);
    EXPECT_FALSE(Look()) << "a move's first frames recolour a single tile too";
    for (int i = 1; i * FrameMs < RecolouredLeftOutMs; ++i) {
        PulseHintOver(20, frame++);
        ASSERT_FALSE(Look()) << "frame " << i;
    }
    PulseHintOver(20, frame++);
    EXPECT_TRUE(Look());
    EXPECT_TRUE(IsMissedCellColour(PlayableColours()[19]));
    for (int cell = 1; cell <= 64; ++cell) {
        if (cell == 20) continue;
        EXPECT_EQ(PlayableColours()[cell - 1], KindAt(cell)) << cell;
    }
    PulseHintOver(20, frame++);
    EXPECT_TRUE(Look());
    PaintTile(1, Faded(KindAt(1), 0.1));  // another tile begins to change
    EXPECT_FALSE(Look());
}

// A hint on both tiles of a swap pulses their whole faces until a move is made, from
// before Start; the rest of the board is played within a second of Start without them.
TEST_F(RestTest, TwoTilesPulsingFromTheStartAreLeftOutAndTheRestPlayedWithinASecond) {
    PaintSettledBoard();
    const std::int64_t start = SteadyMilliseconds();
    int frame = 0;
    bool atRest = false;
    while (!atRest && SteadyMilliseconds() - start < 1000) {
        PaintTile(27, Faded(0xF0F0F0, 0.04 * (frame % 12)));
        PaintTile(28, Faded(0xE8E8E8, 0.04 * ((frame + 6) % 12)));
        ++frame;
        atRest = Look();
    }
    ASSERT_TRUE(atRest);
    EXPECT_TRUE(IsMissedCellColour(PlayableColours()[26]));
    EXPECT_TRUE(IsMissedCellColour(PlayableColours()[27]));
    for (int cell = 1; cell <= 64; ++cell) {
        if (cell == 27 || cell == 28) continue;
        EXPECT_EQ(PlayableColours()[cell - 1], KindAt(cell)) << cell;
    }
}

// A glow drawn a pixel larger than the tile, as anti-aliased pictures grow when they
// brighten, keeps the tile's shape: the cell is left out, and the rest played.
TEST_F(RestTest, ATileGlowingAPixelLargerIsLeftOutAsOneRecolouredInPlace) {
    constexpr std::int64_t PlayedWithinMs = 2 * RecolouredLeftOutMs;
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    const std::int64_t start = SteadyMilliseconds();
    bool atRest = false;
    for (int frame = 0; !atRest && SteadyMilliseconds() - start < PlayedWithinMs; ++frame) {
        PaintGrownTile(20, Faded(NewColour, 0.05 * (frame % 10)), 1);
        atRest = Look() && SteadyMilliseconds() - start > FrameMs;
    }
    EXPECT_TRUE(atRest);
    EXPECT_TRUE(IsMissedCellColour(PlayableColours()[19]));
}

// More tiles changing colour at once than a few are a move's work (a line fading, a
// reshuffle), never an idle effect: such a board is not played, however long it lasts.
struct LeftOutCase {
    int cells;
    bool played;
};

class LeftOutCountTest : public RestTest, public ::testing::WithParamInterface<LeftOutCase> {};

TEST_P(LeftOutCountTest, AtMostFourCellsAreLeftOut) {
    constexpr std::int64_t WatchedMs = 1000;
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    bool atRest = false;
    for (int frame = 0; frame * FrameMs < WatchedMs; ++frame) {
        for (int i = 0; i < GetParam().cells; ++i) PulseHintOver(19 + 9 * i, frame);
        atRest = Look();
    }
    EXPECT_EQ(atRest, GetParam().played);
}

INSTANTIATE_TEST_SUITE_P(Cells, LeftOutCountTest,
                         ::testing::Values(LeftOutCase{4, true}, LeftOutCase{5, false}),
                         [](const auto& info) { return std::to_string(info.param.cells); });

// A pulse passes through the tile's own colour for a moment once a cycle: the cell stays
// out of play meanwhile, and the board at rest, until it has shown its kind a while.
TEST_F(RestTest, APulsePassingItsKindsColourKeepsTheCellOutAndTheBoardAtRest) {
    constexpr std::int64_t ThroughOwnColourMs = 100;
    constexpr std::int64_t BackInPlayAfterMs = 150;
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    int frame = 0;
    do {
        PulseHintOver(20, frame++);
    } while (!Look());
    ASSERT_TRUE(IsMissedCellColour(PlayableColours()[19]));
    PaintTile(20, KindAt(20));
    for (std::int64_t shown = 0; shown < ThroughOwnColourMs; shown += FrameMs) {
        ASSERT_TRUE(Look()) << shown << " ms through its own colour";
        ASSERT_TRUE(IsMissedCellColour(PlayableColours()[19])) << shown;
    }
    PulseHintOver(20, frame++);
    EXPECT_TRUE(Look()) << "the pulse goes on: still out, and the rest played";
    PaintTile(20, KindAt(20));
    Look();
    fake::AdvanceClock(BackInPlayAfterMs);
    EXPECT_TRUE(Look());
    EXPECT_EQ(PlayableColours()[19], KindAt(20)) << "back in play";
}

// While a tile pulses, a colour new to the board is learnt only from two still cells or
// more; a single one may be a tile recoloured in place, and is left out instead, until it
// has held as long as the slowest stage of a move: a tile of a colour of its own on a board
// where a tile glows without end is played too.
struct LearntBesideACase {
    const char* name;
    std::vector<int> cells;
    std::int64_t watchedMs;
    bool learnt;
};

void PrintTo(const LearntBesideACase& board, std::ostream* out) { *out << board.name; }

class LearntBesideAChangeTest : public RestTest,
                                public ::testing::WithParamInterface<LearntBesideACase> {};

TEST_P(LearntBesideAChangeTest, ANewColourIsLearntFromTwoStillCellsOrOneHeldLong) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    for (const int cell : GetParam().cells) PaintTile(cell, NewColour);
    int frame = 0;
    for (std::int64_t watched = 0; watched < GetParam().watchedMs; watched += FrameMs) {
        PulseHintOver(60, frame++);
        Look();
    }
    ASSERT_TRUE(Look());
    for (const int cell : GetParam().cells) {
        EXPECT_EQ(PlayableColours()[static_cast<std::size_t>(cell - 1)] == NewColour,
                  GetParam().learnt)
            << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, LearntBesideAChangeTest,
    ::testing::Values(LearntBesideACase{"TwoCellsAfterHalfASecond", {9, 40}, 700, true},
                      LearntBesideACase{"OneCellAfterHalfASecond", {9}, 700, false},
                      LearntBesideACase{"OneCellJustBeforeTheSlowestStage", {9}, 2400, false},
                      LearntBesideACase{"OneCellAfterTheSlowestStage", {9}, 2800, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The two tiles of a slow swap look recoloured for a while, and the rest of the board
// still shows the picture the move was played on: the game is answering, not idle.
TEST_F(RestTest, SlowSwapAfterAMoveIsNeverLeftOutAndPlayedInto) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    NoteMovePlayed(28, SteadyMilliseconds());
    for (int frame = 0; frame * FrameMs < 1500; ++frame) {
        PaintTile(27, Faded(KindAt(27), 0.02 * (frame % 20 + 1)));
        PaintTile(28, Faded(KindAt(28), 0.02 * (frame % 20 + 1)));
        ASSERT_FALSE(Look()) << frame * FrameMs << " ms after the move";
    }
}

// Slow casual games fade a cleared line tile by tile over a stage of up to two seconds,
// each tile from its own moment: the tiles keep their shape while their colour changes, as
// a hint's pulse does, but it is the move's work. Smooth, each frame shows every tile at
// its own phase; in steps, four stills of half a second each, which a board held still as
// a whole must not teach as kinds.
struct SlowFadeCase {
    const char* name;
    std::int64_t stillMs;  // how long each picture of the fade stays on the screen
};

class SlowFadeTest : public RestTest, public ::testing::WithParamInterface<SlowFadeCase> {};

TEST_P(SlowFadeTest, ALineFadingTileByTileIsNeverPlayedIntoNorItsBlendsLearnt) {
    constexpr std::int64_t FadeMs = 2000;
    constexpr std::int64_t PhaseStepMs = 500;  // each tile starts fading this much later
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    const std::size_t kinds = KnownKinds().size();
    NoteMovePlayed(11, SteadyMilliseconds());  // the tile from 11 completed the line at 3
    for (int cell : {1, 2, 3}) PaintTile(cell, KindAt(1));
    EXPECT_FALSE(Look());
    const std::int64_t fadeStart = SteadyMilliseconds();
    for (std::int64_t elapsed = 0; elapsed < FadeMs; elapsed += GetParam().stillMs) {
        const std::int64_t shown = elapsed + GetParam().stillMs;
        for (int cell : {1, 2, 3}) {
            const std::int64_t own = shown - (cell - 1) * PhaseStepMs;
            const double amount = std::clamp(static_cast<double>(own) / (FadeMs / 2), 0.0, 0.9);
            PaintTile(cell, Faded(KindAt(1), amount));
        }
        for (std::int64_t held = 0; held < GetParam().stillMs; held += FrameMs) {
            ASSERT_FALSE(Look()) << SteadyMilliseconds() - fadeStart << " ms into the fade";
        }
    }
    EXPECT_EQ(KnownKinds().size(), kinds);
}

INSTANTIATE_TEST_SUITE_P(Styles, SlowFadeTest,
                         ::testing::Values(SlowFadeCase{"Smooth", FrameMs},
                                           SlowFadeCase{"Steps", 500}),
                         [](const auto& info) { return std::string(info.param.name); });

// A cleared line's holes show the board's background, still, while a tile falls slowly
// into the top one: the two left are no line, but never a kind of tile.
TEST_F(RestTest, HolesHeldStillWhileATileFallsSlowlyAreNeverLearntNorPlayed) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    const std::size_t kinds = KnownKinds().size();
    NoteMovePlayed(17, SteadyMilliseconds());
    for (int cell : {1, 9, 17}) PaintHole(cell);
    EXPECT_FALSE(Look());
    for (std::int32_t dy = -40; dy <= -10; ++dy) {
        PaintTile(1, KindAt(17), 0, dy);
        for (int frame = 0; frame < 3; ++frame) ASSERT_FALSE(Look()) << dy << " px above";
    }
    EXPECT_EQ(KnownKinds().size(), kinds);
}

// A tile of a colour new to the game that falls into a cleared line's cell (a special
// tile, a lone one) is learnt as soon as it has held still, as anywhere else.
TEST_F(RestTest, ANewKindFallenWhereALineClearedIsLearntAsEver) {
    ASSERT_NO_FATAL_FAILURE(ClearALineAfterAMove());
    PaintTile(1, NewColour);
    PaintTile(2, KindAt(2));
    PaintTile(3, KindAt(3));
    Look();
    fake::AdvanceClock(LearnHoldMs);
    EXPECT_TRUE(Look());
    EXPECT_EQ(PlayableColours()[0], NewColour) << "learnt as a kind of tile";
}

// Once a cleared line's cell has shown its hole, a new tile there that changes colour is
// an idle effect as anywhere else: the hover glow under the pointer is left out at once.
TEST_F(RestTest, ANewTileGlowingWhereALineClearedIsLeftOutAsEver) {
    constexpr std::int64_t PointerCellLeftOutMs = 50;
    ASSERT_NO_FATAL_FAILURE(ClearALineAfterAMove());
    PaintTile(1, KindAt(2));
    PaintTile(2, KindAt(1));
    PaintTile(3, KindAt(3));
    Look();
    fake::AdvanceClock(BoardMotionHoldMs);
    ASSERT_TRUE(Look()) << "the move's answer, at rest";
    int frame = 0;
    for (int i = 0; i * FrameMs <= PointerCellLeftOutMs; ++i) {
        PulseHintOver(2, frame++);
        Look();
    }
    PulseHintOver(2, frame++);
    EXPECT_TRUE(Look());
    EXPECT_TRUE(IsMissedCellColour(PlayableColours()[1]));
}

TEST_F(RestTest, OneTileRecolouredFromTheStartDoesNotStopTheKindsBeingLearnt) {
    PaintSettledBoard();
    int frame = 0;
    for (int i = 0; i * FrameMs <= LearnBesideAChangeMs; ++i) {
        PulseHintOver(20, frame++);
        Look();
    }
    PulseHintOver(20, frame++);
    EXPECT_TRUE(Look());
    EXPECT_EQ(KnownKinds().size(), 5u);
    EXPECT_TRUE(IsMissedCellColour(PlayableColours()[19]));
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
    for (const TileKind& kind : KnownKinds()) EXPECT_NE(kind.colour, 0x000000u);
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
    for (const TileKind& kind : KnownKinds()) EXPECT_NE(kind.colour, 0x000000u);
}

// A cell that draws every kind a pixel further right: a tile there that starts to fall from
// rest, under gravity (1, 2, 4 and 8 px in its first frames) into the gap above the tile
// below, is off its cell from its first pixel, however wide its cell draws tiles.
TEST_F(RestTest, AFallFromRestInACellDrawnAPixelOffIsMotionFromItsFirstPixel) {
    constexpr int Cell = 29;
    constexpr int Below = Cell + 8;
    ASSERT_NO_FATAL_FAILURE(TeachCellDrawnOff(Cell, 1));
    for (const std::int32_t fallen : {1, 2, 4, 8}) {
        PaintTile(Cell, KindAt(1), 1, fallen);
        PaintTile(Below, KindAt(Below));
        EXPECT_FALSE(Look()) << fallen << " px down";
    }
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
        for (const TileKind& kind : KnownKinds()) ASSERT_NE(kind.colour, 0x000000u) << above;
    }
}

TEST_F(RestTest, NewKindOfTileWaitsUntilItHasHeldStill) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    PaintTile(9, NewColour);
    PaintTile(40, NewColour);
    EXPECT_FALSE(Look());
    fake::AdvanceClock(LearnHoldMs);
    EXPECT_TRUE(Look());
    EXPECT_EQ(PlayableColours()[8], NewColour) << "learnt as a kind of tile";
}

// A new tile in a colour of its own drops into its cell: played in the first look that
// shows it in place, as a tile of a known kind is, while every frame of its fall is motion.
TEST_F(RestTest, NewKindOfTileThatFellIntoItsPlaceIsPlayedAtOnce) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    for (const std::int32_t above : {30, 20, 12, 6, 2, 1}) {
        PaintTile(21, 0x000000);
        PaintTile(29, NewColour, 0, -above);
        ASSERT_FALSE(Look()) << above << " px above";
    }
    PaintTile(21, KindAt(21));
    PaintTile(29, NewColour);
    EXPECT_TRUE(Look());
    EXPECT_EQ(PlayableColours()[28], NewColour) << "learnt as a kind of tile";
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

// A kind drawn a unit of blue off in some cells, known as a colour of its own: a line of
// both shades is a line to the game, about to clear.
TEST_F(RestTest, ALineOfShadesAUnitApartIsNeverAtRest) {
    constexpr ColourValue UnitOfBlue = 0x010000;
    const ColourValue shade = KindAt(1) + UnitOfBlue;
    PaintSettledBoard();
    PaintTile(1, shade);
    Look();
    fake::AdvanceClock(LearnHoldMs);
    ASSERT_TRUE(Look());
    for (int cell : {2, 3}) PaintTile(cell, KindAt(1));
    EXPECT_FALSE(Look());
}

// A stretched game's first frame shows its board's background in every cell: a line to
// the eye, but no tiles fading out of it. The board painted next is learnt as ever.
TEST_F(RestTest, BlankBoardBeforeTheTilesHoldsNoFadeBack) {
    for (int cell = 1; cell <= 64; ++cell) PaintHole(cell);
    EXPECT_FALSE(Look());
    PaintSettledBoard();
    Look();
    fake::AdvanceClock(LearnHoldMs);
    EXPECT_TRUE(Look());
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
    NoteMovePlayed(NoCell, SteadyMilliseconds());
    PaintSelectionMark(19);  // marks and hover frames are no answer
    PaintHoverFrame(20);
    EXPECT_FALSE(Look());
    fake::AdvanceClock(UnansweredMoveMs - 3 * FrameMs);
    EXPECT_FALSE(Look()) << "the move may still be answered";
    EXPECT_TRUE(Look()) << "a refused move must not stop play";
}

// A window that flashes over the board as it appears (drawn black for a few frames
// under Wine at 150 %) comes before the game's answer reaches the screen.
TEST_F(RestTest, PictureOfTheLastMoveShownAgainAfterAnotherStillWaits) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    NoteMovePlayed(NoCell, SteadyMilliseconds());
    for (int cell = 1; cell <= CellCount; ++cell) PaintTile(cell, 0x000000);
    EXPECT_FALSE(Look());
    PaintSettledBoard();
    EXPECT_FALSE(Look()) << "the move may still be answered";
    fake::AdvanceClock(UnansweredMoveMs);
    EXPECT_TRUE(Look()) << "a refused move must not stop play";
}

// A game refusing a swap shakes the pair on the spot and puts it back: the picture of the
// move again, which counts as a refusal, while a game that shows nothing has not answered.
struct ShakeCase {
    const char* name;
    std::int32_t dx;  // how far the pair moves towards each other, in pixels
    bool shaken;
};

void PrintTo(const ShakeCase& c, std::ostream* out) { *out << c.name; }

class ShakenMoveTest : public RestTest, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(ShakenMoveTest, ThePairShakenAndPutBackTellsARefusal) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    NoteMovePlayed(NoCell, SteadyMilliseconds());
    EXPECT_FALSE(LastMoveRefused());
    PaintSelectionMark(19);
    PaintTile(19, KindAt(19), GetParam().dx);
    PaintTile(20, KindAt(20), -GetParam().dx);
    EXPECT_FALSE(Look());
    PaintTile(19, KindAt(19));
    PaintTile(20, KindAt(20));
    EXPECT_FALSE(Look()) << "a shake passes the tiles' places on its way";
    fake::AdvanceClock(ShakeEndHoldMs);
    EXPECT_EQ(Look(), GetParam().shaken) << "a shaken pair held still is a refusal";
    fake::AdvanceClock(UnansweredMoveMs);
    EXPECT_TRUE(Look()) << "unanswered or refused, the picture may be played again";
    EXPECT_TRUE(ShowsPictureOfLastMove());
    EXPECT_EQ(LastMoveRefused(), GetParam().shaken);
    NoteMovePlayed(NoCell, SteadyMilliseconds());
    EXPECT_FALSE(LastMoveRefused()) << "each move is judged on its own";
}

INSTANTIATE_TEST_SUITE_P(Moves, ShakenMoveTest,
                         ::testing::Values(ShakeCase{"Still", 0, false},
                                           ShakeCase{"ShakenAPixel", 1, true},
                                           ShakeCase{"ShakenThreePixels", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RestTest, AShakePassingTheTilesPlacesIsNoRefusalUntilItHasEnded) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    NoteMovePlayed(NoCell, SteadyMilliseconds());
    for (const std::int32_t dx : {3, 0, -3}) {  // towards each other, back, apart
        PaintTile(19, KindAt(19), dx);
        PaintTile(20, KindAt(20), -dx);
        for (std::int64_t held = 0; held < ShakeEndHoldMs; held += FrameMs) {
            EXPECT_FALSE(Look()) << "the pair shaken " << dx << " px";
        }
    }
    PaintTile(19, KindAt(19));
    PaintTile(20, KindAt(20));
    EXPECT_FALSE(Look());
    fake::AdvanceClock(ShakeEndHoldMs);
    EXPECT_TRUE(Look()) << "back in place and held still: refused";
}

// --- A move's life: the game answers a move by moving its tiles ---------------------------

// What a game shows on a clicked tile before it moves anything: it may take a tick of its
// own (about 100 ms) to read the clicks, and mark the tile meanwhile.
enum class Mark {
    Frame,
    RingInside,
    PulseInPlace,
    RingInsideOverAPulse,
    CentreInAnotherKindsColour
};

void PaintMark(Mark mark, int cell, int frame) {
    switch (mark) {
        case Mark::Frame:
            PaintHoverFrame(cell);
            return;
        case Mark::RingInside:
            PaintSelectionMark(cell);
            return;
        case Mark::PulseInPlace:  // the tile's colour through its centre, up and down
            PaintTile(cell, Faded(KindAt(cell), 0.06 * (1 + frame % 5)));
            return;
        case Mark::RingInsideOverAPulse:  // a selection ring over the tile's rim, lit by a glow
            PaintTile(cell, Faded(KindAt(cell), 0.06 * (1 + frame % 5)));
            PaintSelectionMark(cell);
            return;
        case Mark::CentreInAnotherKindsColour:  // a pulse through the hues, at one of them
            PaintTile(cell, KindAt(cell + 1));
            return;
    }
}

struct MarkCase {
    const char* name;
    Mark mark;
    int cell;                    // the tile clicked first (19) or last (20)
    bool showsPictureOfTheMove;  // once the wait is over
    bool seenAsAMark;            // told from the tile's look at rest, as a selection is
    // On a gem the ring lies outside the colour's table; on a flat face it cuts every reach.
    TileStyle tiles = TileStyle::Gem;
};

void PrintTo(const MarkCase& c, std::ostream* out) { *out << c.name; }

class MarkedTileTest : public RestTest, public ::testing::WithParamInterface<MarkCase> {};

// A move of 19 with 20, whose last click went to 20. A mark on one of its tiles is no
// answer: nothing is played until the move counts as unanswered, and then at once.
TEST_P(MarkedTileTest, IsNoAnswerAndHoldsPlayNoLongerThanAnUnansweredMove) {
    constexpr std::int64_t MarkAfterMs = 100;
    SetTileStyle(GetParam().tiles);
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    const std::int64_t played = SteadyMilliseconds();
    NoteMovePlayed(20, played);
    int frame = 0;
    bool atRest = false;
    while (!atRest && SteadyMilliseconds() - played < UnansweredMoveMs + FrameMs) {
        if (SteadyMilliseconds() - played >= MarkAfterMs)
            PaintMark(GetParam().mark, GetParam().cell, frame++);
        atRest = Look();
        if (SteadyMilliseconds() - played < UnansweredMoveMs) {
            ASSERT_FALSE(atRest) << "played again " << SteadyMilliseconds() - played << " ms after";
        }
    }
    EXPECT_TRUE(atRest) << "a marked tile holds play back";
    EXPECT_EQ(ShowsPictureOfLastMove(), GetParam().showsPictureOfTheMove);
    EXPECT_FALSE(LastMoveRefused());
    EXPECT_EQ(TileMarked(GetParam().cell), GetParam().seenAsAMark);
    EXPECT_FALSE(TileMarked(GetParam().cell == 19 ? 20 : 19)) << "the other tile";
}

INSTANTIATE_TEST_SUITE_P(
    Marks, MarkedTileTest,
    ::testing::Values(
        MarkCase{"FrameOnTheFirst", Mark::Frame, 19, true, false},
        MarkCase{"RingOnTheFirst", Mark::RingInside, 19, true, false},
        MarkCase{"PulseOnTheFirst", Mark::PulseInPlace, 19, true, true},
        MarkCase{"PulseOnTheLast", Mark::PulseInPlace, 20, true, true},
        MarkCase{"RingOnAFlatFirst", Mark::RingInside, 19, true, true, TileStyle::Flat},
        MarkCase{"RingOnAFlatLast", Mark::RingInside, 20, true, true, TileStyle::Flat},
        MarkCase{"RingOverAPulseOnAFlatFirst", Mark::RingInsideOverAPulse, 19, true, true,
                 TileStyle::Flat},
        MarkCase{"RingOverAPulseOnAFlatLast", Mark::RingInsideOverAPulse, 20, true, true,
                 TileStyle::Flat},
        MarkCase{"AnotherKindsColourOnTheFirst", Mark::CentreInAnotherKindsColour, 19, false,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// Paints column `column`'s top three tiles falling `fallen` px from rest towards the next
// row: the new tile from above the board, then those of rows 1 and 2, top down so that
// no tile's place is cleared over one drawn before it.
void PaintColumnFalling(int column, std::int32_t fallen, const std::array<ColourValue, 3>& tiles) {
    for (int row = 0; row < 3; ++row) {
        PaintTile(1 + column + 8 * row, tiles[static_cast<std::size_t>(row)], 0,
                  fallen - geometry::CellPitch);
    }
}

// The stages of a move in a game that reads clicks on a tick of its own, measured frame by
// frame: a selection mark, the swap 150 ms after the second click, a pause of 180 ms with
// the line, the line's tiles gone while the tiles above fall from rest under gravity (0.5,
// 2, 4.5, 8 px in the first 20-ms frames), new tiles dropping in. No frame before the
// settled board is at rest; the settled board is played at once.
TEST_F(RestTest, AMoveAnsweredLateIsFollowedThroughEveryStageOfItsTiles) {
    constexpr std::int64_t SwapAfterMs = 150;
    constexpr std::int64_t SwapMs = 100;
    constexpr std::int64_t PauseMs = 180;
    constexpr double Gravity = 0.0025;  // px per ms per ms
    // The move 19 with 20 makes a line of 17, 18 and 19 in the kind of 20.
    const ColourValue x = KindAt(20);
    const ColourValue y = KindAt(19);
    PaintSettledBoard();
    PaintTile(17, x);
    PaintTile(18, x);
    Look();
    fake::AdvanceClock(LearnHoldMs);
    ASSERT_TRUE(Look()) << "no line before the move";

    const std::int64_t played = SteadyMilliseconds();
    NoteMovePlayed(20, played);
    const auto since = [played] { return SteadyMilliseconds() - played; };
    int frame = 0;
    while (since() < SwapAfterMs) {
        if (since() >= 100) PaintMark(Mark::PulseInPlace, 19, frame++);
        ASSERT_FALSE(Look()) << since() << " ms: waiting for the game's tick";
    }
    const std::int64_t swapStart = since();
    while (since() - swapStart < SwapMs) {
        const auto slid =
            static_cast<std::int32_t>(geometry::CellPitch * (since() - swapStart) / SwapMs);
        PaintTile(19, x, 0, 0);  // each tile drawn in the other's place, sliding over
        PaintTile(20, y, 0, 0);
        PaintTile(19, x, geometry::CellPitch - slid, 0);
        PaintTile(20, y, slid - geometry::CellPitch, 0);
        ASSERT_FALSE(Look()) << since() << " ms: swapping";
    }
    PaintTile(19, x);
    PaintTile(20, y);
    const std::int64_t pauseStart = since();
    while (since() - pauseStart < PauseMs) ASSERT_FALSE(Look()) << since() << " ms: the line shows";
    // Column by column, the tiles above the line and new ones from above fall one cell.
    std::array<std::array<ColourValue, 3>, 3> columns{};
    for (int column = 0; column < 3; ++column) {
        columns[static_cast<std::size_t>(column)] = {KindAt(4 + column), KindAt(1 + column),
                                                     KindAt(9 + column)};
    }
    const std::int64_t fallStart = since();
    for (;;) {
        const double t = static_cast<double>(since() - fallStart);
        const auto fallen = static_cast<std::int32_t>(0.5 * Gravity * t * t);
        if (fallen >= geometry::CellPitch) break;
        for (int column = 0; column < 3; ++column) {
            PaintColumnFalling(column, fallen, columns[static_cast<std::size_t>(column)]);
        }
        ASSERT_FALSE(Look()) << since() << " ms: falling " << fallen << " px";
    }
    for (int column = 0; column < 3; ++column)
        PaintColumnFalling(column, geometry::CellPitch, columns[static_cast<std::size_t>(column)]);
    EXPECT_FALSE(Look()) << "the first move's settled board holds a while";
    fake::AdvanceClock(BoardMotionHoldMs);
    EXPECT_TRUE(Look()) << "the settled board waits";
    EXPECT_FALSE(ShowsPictureOfLastMove());
}

// Pictures drawn at sub-pixel offsets may put most tiles a pixel off where most tiles of
// their kind stand, still from Start: that is no board moving, and it is played.
TEST_F(RestTest, ABoardDrawnAPixelOffInMostCellsHoldingStillIsPlayedWithinASecond) {
    constexpr std::int64_t PlayedWithinMs = 1000;
    for (int cell = 1; cell <= CellCount; ++cell) PaintTile(cell, KindAt(cell), cell % 3 - 1, 0);
    bool atRest = false;
    const std::int64_t start = SteadyMilliseconds();
    while (!atRest && SteadyMilliseconds() - start < PlayedWithinMs) atRest = Look();
    EXPECT_TRUE(atRest);
}

// A board that shakes sideways as a whole passes every tile's place on its way: it is at
// rest only once it has held still a while after the shake.
TEST_F(RestTest, ABoardShakenAsAWholeRestsOnlyAfterTheShake) {
    constexpr std::int64_t OffsetHeldMs = 40;
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    for (const std::int32_t dx : {3, -3, 0, 2, -2, 0, 1, 0}) {
        for (int cell = 1; cell <= CellCount; ++cell) PaintTile(cell, KindAt(cell), dx, 0);
        const std::int64_t shown = SteadyMilliseconds();
        while (SteadyMilliseconds() - shown < OffsetHeldMs) {
            ASSERT_FALSE(Look()) << "the board " << dx << " px off";
        }
    }
    bool atRest = false;
    const std::int64_t still = SteadyMilliseconds();
    while (!atRest && SteadyMilliseconds() - still < 2 * BoardMotionHoldMs) atRest = Look();
    EXPECT_TRUE(atRest);
}

// A game that shakes its board once a move's tiles have settled shows the settled board a
// frame or two before the shake; on a busy machine those frames stay long enough to be
// played into the shake. The first move's settled board holds still a while before it is
// played; once one has held with no shake, settled boards are played at once, until a
// shake follows a move: from then on each settled board holds a while again.
TEST_F(RestTest, ASettledBoardHoldsAWhileUntilOneHeldWithNoShakeAndAfterAShake) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    const auto playAndSettle = [this] {
        NoteMovePlayed(NoCell, SteadyMilliseconds());
        PaintTile(19, KindAt(20), 4, 0);  // the swap on its way
        PaintTile(20, KindAt(19), -4, 0);
        EXPECT_FALSE(Look());
        PaintTile(19, KindAt(20));
        PaintTile(20, KindAt(19));
        return Look();
    };
    EXPECT_FALSE(playAndSettle()) << "the first move: its shake may follow";
    fake::AdvanceClock(BoardMotionHoldMs);
    EXPECT_TRUE(Look()) << "the first move's settled board held with no shake";
    PaintSettledBoard();
    Look();
    EXPECT_TRUE(playAndSettle()) << "a game that did not shake: played at once";
    for (int cell = 1; cell <= CellCount; ++cell) PaintTile(cell, KindAt(cell), 3, 0);
    EXPECT_FALSE(Look());
    PaintSettledBoard();
    EXPECT_FALSE(playAndSettle()) << "the shake may follow";
    fake::AdvanceClock(BoardMotionHoldMs);
    EXPECT_TRUE(Look());
}

TEST_F(RestTest, NewColoursAtTheCellsAnswerTheMove) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    NoteMovePlayed(NoCell, SteadyMilliseconds());
    PaintTile(1, KindAt(2));
    PaintTile(2, KindAt(1));
    EXPECT_TRUE(Look());
}

TEST_F(RestTest, ACellLeftOutOfPlayDoesNotAnswerTheMove) {
    ASSERT_NO_FATAL_FAILURE(LearnSettledBoard());
    int frame = 0;
    for (int i = 0; i * FrameMs <= RecolouredLeftOutMs; ++i) {
        PulseHintOver(20, frame++);
        Look();
    }
    ASSERT_TRUE(Look());
    NoteMovePlayed(NoCell, SteadyMilliseconds());
    PulseHintOver(20, frame++);
    EXPECT_FALSE(Look());
}

}  // namespace
