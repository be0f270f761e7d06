#include "board/capture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "board/rest.h"
#include "board_patterns.h"
#include "support/bot_fixture.h"
#include "support/game_geometry.h"
#include "support/monitors.h"

namespace {

using board_test::CellRange;

// The sample points a capture starting at cell 1's point must record.
std::pair<XList, YList> ExpectedPoints(WindowRect rect) {
    XList xs;
    YList ys;
    for (int cell = 0; cell < CellCount; ++cell) {
        xs.push_back(geometry::CellX(rect.left, cell + 1));
        ys.push_back(geometry::CellY(rect.top, cell + 1));
    }
    return {xs, ys};
}

class CaptureTest : public BotTest {
  protected:
    void StartCycleAt(WindowRect rect) {
        Bot.WindowRect = rect;
        ResetCycle();
    }
};

class CapturePointsTest : public CaptureTest, public ::testing::WithParamInterface<WindowRect> {};

TEST_P(CapturePointsTest, WalksRowsFromTheRecordedRectangle) {
    const WindowRect rect = GetParam();
    StartCycleAt(rect);
    CaptureBoard();
    const auto [xs, ys] = ExpectedPoints(rect);
    EXPECT_EQ(Bot.XList, xs);
    EXPECT_EQ(Bot.YList, ys);
    EXPECT_EQ(Bot.sampleX, geometry::ColumnX(rect.left, 0));
    EXPECT_EQ(Bot.sampleY, geometry::RowY(rect.top, geometry::BoardSide));
    EXPECT_EQ(Bot.samplesInRow, 0);
}

INSTANTIATE_TEST_SUITE_P(Rectangles, CapturePointsTest,
                         ::testing::Values(WindowRect{0, 0, 800, 600},
                                           WindowRect{100, 50, 900, 650},
                                           WindowRect{-8, -8, 1032, 776},
                                           // Partly off the left and top edges: no clamping.
                                           WindowRect{-500, -300, 300, 300}));

TEST_F(CaptureTest, RecordsTheFirstRectangleExplicitly) {
    StartCycleAt({0, 0, 800, 600});
    CaptureBoard();
    // The numbers are written out on purpose, apart from the shared geometry, so that a
    // wrong constant there and in the helper alike still shows here.
    const XList row = {284, 332, 380, 428, 476, 524, 572, 620};
    for (int r = 0; r < BoardSide; ++r) {
        EXPECT_EQ(XList(Bot.XList.begin() + r * 8, Bot.XList.begin() + r * 8 + 8), row);
        EXPECT_EQ(YList(Bot.YList.begin() + r * 8, Bot.YList.begin() + r * 8 + 8),
                  YList(8, 112 + 48 * r));
    }
}

TEST_F(CaptureTest, TwoCapturesInARowBothStartAtColumnOne) {
    StartCycleAt({0, 0, 800, 600});
    CaptureBoard();
    const XList firstXs = Bot.XList;
    const YList firstYs = Bot.YList;
    ResetCycle();
    CaptureBoard();
    EXPECT_EQ(Bot.XList, firstXs);
    EXPECT_EQ(Bot.YList, firstYs);
    EXPECT_EQ(Bot.samplesInRow, 0);
}

TEST_F(CaptureTest, StepsOnFromTheCurrentSamplePoint) {
    // Only x is taken back to the rectangle at a row change; y is only ever stepped,
    // and a row already under way is finished first.
    Bot.WindowRect = {0, 0, 800, 600};
    Bot.sampleX = 10;
    Bot.sampleY = 20;
    Bot.samplesInRow = 5;
    CaptureBoard();
    EXPECT_EQ((XList(Bot.XList.begin(), Bot.XList.begin() + 4)), (XList{10, 58, 106, 284}));
    EXPECT_EQ((YList(Bot.YList.begin(), Bot.YList.begin() + 4)), (YList{20, 20, 20, 68}));
    // 3 + 7 * 8 samples leave 5 taken in the last row, as many as there were on entry.
    EXPECT_EQ(Bot.XList.back(), 476);
    EXPECT_EQ(Bot.YList.back(), 20 + 48 * 8);
    EXPECT_EQ(Bot.samplesInRow, 5);
}

struct ScreenCase {
    const char* name;
    WindowRect rect;
    // Colour painted at the sample point of cell n; neighbouring pixels get others.
    board_test::CellColour paint;
    GroupList expected;
};

std::string CaseName(const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; }

class CaptureScreenTest : public CaptureTest, public ::testing::WithParamInterface<ScreenCase> {
  protected:
    // Paints every cell's sample point and, with other colours, the pixels around it,
    // so a read one pixel off shows.
    void PaintBoard(const ScreenCase& board) {
        const auto [xs, ys] = ExpectedPoints(board.rect);
        for (int cell = 1; cell <= CellCount; ++cell) {
            const std::int32_t x = xs[cell - 1];
            const std::int32_t y = ys[cell - 1];
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) fake::SetPixel(x + dx, y + dy, 0x00ABCDEF);
            }
            fake::SetPixel(x, y, board.paint(cell));
        }
    }
};

TEST_P(CaptureScreenTest, GroupsTheColoursAtTheSamplePoints) {
    PaintBoard(GetParam());
    StartCycleAt(GetParam().rect);
    const int readsBefore = fake::PixelReads();
    CaptureBoard();
    EXPECT_EQ(fake::PixelReads() - readsBefore, CellCount * (1 + ReachProbesPerCell));
    EXPECT_EQ(Bot.GroupList, GetParam().expected);
}

constexpr ColourValue Red = 0x000000FF;
constexpr ColourValue Green = 0x0000FF00;

INSTANTIATE_TEST_SUITE_P(
    Screens, CaptureScreenTest,
    ::testing::Values(
        // Colour by column: a walk down columns instead of along rows would group rows.
        ScreenCase{"ByColumn",
                   {0, 0, 800, 600},
                   [](int cell) { return ColourValue((cell - 1) % 8 + 1); },
                   {"1,9,17,25,33,41,49,57", "2,10,18,26,34,42,50,58", "3,11,19,27,35,43,51,59",
                    "4,12,20,28,36,44,52,60", "5,13,21,29,37,45,53,61", "6,14,22,30,38,46,54,62",
                    "7,15,23,31,39,47,55,63", "8,16,24,32,40,48,56,64"}},
        ScreenCase{"ByRowMoved",
                   {100, 50, 900, 650},
                   [](int cell) { return ColourValue((cell - 1) / 8 + 1); },
                   {CellRange(1, 8), CellRange(9, 16), CellRange(17, 24), CellRange(25, 32),
                    CellRange(33, 40), CellRange(41, 48), CellRange(49, 56), CellRange(57, 64)}},
        ScreenCase{"CornersAlike",
                   {0, 0, 800, 600},
                   [](int cell) { return cell == 1 || cell == 64 ? Red : Green; },
                   {"1,64", CellRange(2, 63)}},
        // Column 1 lies left of the screen and row 1 above it: those cells read the
        // off-screen value, which groups like any colour.
        ScreenCase{"PartlyOffScreen",
                   {-300, -150, 500, 450},
                   [](int) { return Green; },
                   {"1,2,3,4,5,6,7,8,9,17,25,33,41,49,57",
                    "10,11,12,13,14,15,16,18,19,20,21,22,23,24,26,27,28,29,30,31,32,34,35,36,"
                    "37,38,39,40,42,43,44,45,46,47,48,50,51,52,53,54,55,56,58,59,60,61,62,63,"
                    "64"}}),
    CaseName);

TEST_F(CaptureTest, ControlWindowAnswersDuringTheCaptureAndAStopIsTaken) {
    StartCycleAt({0, 0, 800, 600});
    Bot.running.store(1);
    std::vector<std::size_t> listedAtEvents;
    fake::SetPendingEventsHook([&] {
        listedAtEvents.push_back(Bot.GroupList.size());
        Bot.running.store(0);  // what Stop does
    });
    CaptureBoard();
    // The black fake screen is one colour: one group. The control window answered
    // before it was listed and once the capture had it.
    ASSERT_FALSE(listedAtEvents.empty());
    EXPECT_EQ(listedAtEvents.front(), 0u);
    EXPECT_EQ(listedAtEvents.back(), 1u);
    EXPECT_EQ(Bot.running.load(), 0);
    EXPECT_EQ(Bot.GroupList, GroupList{CellRange(1, 64)});
}

}  // namespace

namespace {

// A tile of one colour around cell 28's sample point, reaching from it as far as given,
// on a screen of another colour.
struct ReachCase {
    const char* name;
    TileReach painted;  // up, down, left, right
    TileReach read;
};

class CaptureReachTest : public CaptureTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(CaptureReachTest, FollowsEachTilesColourFromItsSamplePoint) {
    constexpr int Cell = 28;
    constexpr ColourValue TileColour = 0x3366CC;
    const std::int32_t x = geometry::CellX(0, Cell);
    const std::int32_t y = geometry::CellY(0, Cell);
    const TileReach& reach = GetParam().painted;
    for (std::int32_t dy = -reach[0]; dy <= reach[1]; ++dy) {
        for (std::int32_t dx = -reach[2]; dx <= reach[3]; ++dx) {
            fake::SetPixel(x + dx, y + dy, TileColour);
        }
    }
    StartCycleAt({0, 0, 800, 600});
    CaptureBoard();
    EXPECT_EQ(SeenReaches()[Cell - 1], GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, CaptureReachTest,
    ::testing::Values(ReachCase{"Centred", {15, 15, 15, 15}, {15, 15, 15, 15}},
                      ReachCase{"OffCentre", {9, 21, 13, 17}, {9, 21, 13, 17}},
                      ReachCase{"OnePixel", {0, 0, 0, 0}, {0, 0, 0, 0}},
                      // Followed only so far, and never into the neighbouring tile.
                      ReachCase{"BeyondWhatIsRead", {60, 48, 47, 70}, {48, 48, 47, 48}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The main monitor with another left of it or above it (support/monitors.h).
constexpr WindowRect LeftMonitor = monitors::Left;
constexpr WindowRect MonitorAbove = monitors::Above;
constexpr WindowRect LeftAboveMonitor = monitors::LeftAbove;

// Each cell's tile in a colour of its own, reaching further on some sides than on others,
// so that a read a pixel off, or mirrored, shows in the reaches.
constexpr TileReach PaintedReach{9, 21, 13, 17};  // up, down, left, right
constexpr ColourValue TileBase = 0x203040;
constexpr ColourValue TileStep = 0x000305;

ColourValue TileColour(int cell) { return TileBase + static_cast<ColourValue>(cell) * TileStep; }

struct MonitorCase {
    const char* name;
    WindowRect monitor;
    WindowRect game;  // where the game stands, kept there
};

void PrintTo(const MonitorCase& c, std::ostream* out) { *out << c.name; }

class CaptureOtherMonitorTest : public CaptureTest,
                                public ::testing::WithParamInterface<MonitorCase> {
  protected:
    static void PaintTiles(const WindowRect& game) {
        for (int cell = 1; cell <= CellCount; ++cell) {
            const std::int32_t x = geometry::CellX(game.left, cell);
            const std::int32_t y = geometry::CellY(game.top, cell);
            for (std::int32_t dy = -PaintedReach[0]; dy <= PaintedReach[1]; ++dy) {
                for (std::int32_t dx = -PaintedReach[2]; dx <= PaintedReach[3]; ++dx) {
                    fake::SetPixel(x + dx, y + dy, TileColour(cell));
                }
            }
        }
    }
};

TEST_P(CaptureOtherMonitorTest, ReadsEveryCellsOwnPixelsWhereTheGameStands) {
    const MonitorCase& c = GetParam();
    fake::AddMonitor(c.monitor);
    PaintTiles(c.game);
    StartCycleAt(c.game);
    ASSERT_TRUE(CaptureBoard());
    const auto [xs, ys] = ExpectedPoints(c.game);
    EXPECT_EQ(Bot.XList, xs);
    EXPECT_EQ(Bot.YList, ys);
    ColourList colours;
    for (int cell = 1; cell <= CellCount; ++cell) colours.push_back(TileColour(cell));
    EXPECT_EQ(SeenColours(), colours);
    EXPECT_EQ(SeenReaches(), ReachList(CellCount, PaintedReach));
}

INSTANTIATE_TEST_SUITE_P(
    Monitors, CaptureOtherMonitorTest,
    ::testing::Values(
        MonitorCase{"LeftOfTheMain", LeftMonitor, monitors::GameOnTheLeft},
        MonitorCase{"AboveTheMain", MonitorAbove, monitors::GameAbove},
        MonitorCase{"LeftOfAndAboveTheMain", LeftAboveMonitor, monitors::GameLeftAbove},
        // The board runs over the edge between the monitors, with column 5
        // (row 3) at -5: those tiles lie on both sides of 0.
        MonitorCase{"AcrossTheMainsLeftEdge", LeftMonitor, monitors::GameAcrossTheMainsLeftEdge},
        MonitorCase{"AcrossTheMainsTopEdge", MonitorAbove, {100, -213, 900, 387}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
