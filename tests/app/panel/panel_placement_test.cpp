#include "app/panel/panel_placement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/run/run_control.h"
#include "support/bot_fixture.h"
#include "support/game_geometry.h"
#include "support/monitors.h"

namespace {

constexpr std::int32_t PanelWidth = 122;
constexpr std::int32_t PanelHeight = 171;
constexpr WindowRect PlayRect{0, 0, 800, 600};
// The cells' tiles within the game placed at the origin: every sample point and a tile's
// half-width around it.
constexpr std::int32_t TileHalf = 22;
constexpr WindowRect BoardArea{geometry::CellX(0, 1) - TileHalf, geometry::CellY(0, 1) - TileHalf,
                               geometry::CellX(0, geometry::CellCount) + TileHalf,
                               geometry::CellY(0, geometry::CellCount) + TileHalf};

bool Overlap(const WindowRect& a, const WindowRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const WindowRect& inner, const WindowRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

WindowRect Moved(const WindowRect& r, std::int32_t left, std::int32_t top) {
    return {r.left + left, r.top + top, r.right + left, r.bottom + top};
}

WindowRect Centred(std::int32_t screenWidth, std::int32_t screenHeight) {
    const std::int32_t left = (screenWidth - PanelWidth) / 2;
    const std::int32_t top = (screenHeight - PanelHeight) / 2;
    return {left, top, left + PanelWidth, top + PanelHeight};
}

struct ScreenCase {
    const char* name;
    std::int32_t width;
    std::int32_t height;
    WindowRect placed;  // where the panel, centred at first, must stand after Start
};

class PanelPlacementTest : public BotTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(PanelPlacementTest, StartPutsThePanelBesideTheGameWholeOnTheScreen) {
    const ScreenCase& c = GetParam();
    fake::SetScreenSize(c.width, c.height);
    fake::SetControlWindowRect(Centred(c.width, c.height));
    fake::AddWindow(GameWindowTitle, {200, 100, 1000, 700});
    OnStart();
    const WindowRect panel = fake::ControlWindowRect();
    EXPECT_EQ(panel, c.placed);
    EXPECT_FALSE(Overlap(panel, BoardArea)) << "the panel covers the board";
    EXPECT_GE(panel.left, 0);
    EXPECT_GE(panel.top, 0);
    EXPECT_LE(panel.right, c.width);
    EXPECT_LE(panel.bottom, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PanelPlacementTest,
    ::testing::Values(ScreenCase{"Xga", 1024, 768, {800, 0, 922, 171}},
                      ScreenCase{"Hd", 1366, 768, {800, 0, 922, 171}},
                      ScreenCase{"HdPlus", 1600, 900, {800, 0, 922, 171}},
                      // Centred on a large screen the panel already stands clear of the game.
                      ScreenCase{"FullHd", 1920, 1080, Centred(1920, 1080)},
                      // No room beside or below: the corner, clear of the board.
                      ScreenCase{"GameSized", 800, 600, {678, 429, 800, 600}}),
    [](const auto& info) { return std::string(info.param.name); });

// A game that declares DPI awareness, on a screen at 150 %: its own units are real
// pixels, while the panel and the work area are in the helper's. Its 800 x 600 are
// 533 x 400 of the helper's units, and the panel belongs right beside that.
TEST_F(BotTest, PanelGoesBesideAGameThatCountsInOtherUnits) {
    fake::SetControlWindowRect(Centred(1024, 768));
    const WindowHandle game = fake::AddWindow(GameWindowTitle, {200, 100, 1000, 700});
    fake::SetWindowUnits(game, 150);
    OnStart();
    EXPECT_EQ(fake::ControlWindowRect(), (WindowRect{533, 0, 533 + PanelWidth, PanelHeight}));
}

constexpr WindowRect MainScreen = monitors::Main;
// Monitors left of and above the main one (support/monitors.h), and their work areas above
// a task bar.
constexpr WindowRect LeftMonitor = monitors::Left;
constexpr WindowRect LeftWorkArea{-1600, -300, 0, 860};
constexpr WindowRect MonitorAbove = monitors::Above;
constexpr WindowRect WorkAreaAbove{0, -1080, 1920, -40};

struct PlaceCase {
    const char* name;
    WindowRect panel;
    WindowRect game;
    WindowRect placed;
    WindowRect screen = MainScreen;  // the work area of the game's monitor
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class PlacePanelTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlacePanelTest, KeepsSizeAndStaysClearOfTheGame) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(PlacePanelBesideGame(c.panel, c.game, c.screen), c.placed);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlacePanelTest,
    ::testing::Values(
        PlaceCase{"ClearStaysPut", {900, 600, 1022, 749}, PlayRect, {900, 600, 1022, 749}},
        PlaceCase{"TouchingIsClear", {800, 300, 922, 449}, PlayRect, {800, 300, 922, 449}},
        PlaceCase{"RightOfTheGame", {10, 10, 132, 159}, PlayRect, {800, 0, 922, 149}},
        // A game too wide for the panel at its right: below it, lined up with its left.
        PlaceCase{"BelowAWideGame", {10, 10, 132, 159}, {0, 0, 950, 500}, {0, 500, 122, 649}},
        // A game off the screen's top: the panel comes down onto the screen.
        PlaceCase{"GameAboveTheScreen", {10, 10, 132, 159}, {0, -50, 800, 550}, {800, 0, 922, 149}},
        // On a monitor left of or above the main one, all within that monitor's work area.
        PlaceCase{"RightOfAGameOnTheLeftMonitor",
                  {-1550, -250, -1428, -101},
                  monitors::GameOnTheLeft,
                  {-800, -300, -678, -151},
                  LeftWorkArea},
        PlaceCase{"BelowAGameAtTheLeftMonitorsRightEdge",
                  {-700, -200, -578, -51},
                  {-800, -300, 0, 300},
                  {-800, 300, -678, 449},
                  LeftWorkArea},
        PlaceCase{"GameOffTheLeftMonitorsTop",
                  {-1550, -250, -1428, -101},
                  {-1600, -350, -800, 250},
                  {-800, -300, -678, -151},
                  LeftWorkArea},
        PlaceCase{"RightOfAGameOnTheMonitorAbove",
                  {200, -800, 322, -651},
                  {100, -900, 900, -300},
                  {900, -900, 1022, -751},
                  WorkAreaAbove},
        PlaceCase{"BelowAGameAtTheRightOfTheMonitorAbove",
                  {1200, -800, 1322, -651},
                  {1120, -900, 1920, -300},
                  {1120, -300, 1242, -151},
                  WorkAreaAbove},
        PlaceCase{"CornerOfAGameSizedMonitorAbove",
                  {10, -590, 132, -441},
                  {0, -600, 800, 0},
                  {678, -149, 800, 0},
                  {0, -600, 800, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A game on a monitor left of or above the main one, kept where it stands by Start.
struct MonitorCase {
    const char* name;
    WindowRect monitor;
    WindowRect game;
    WindowRect panelBeside;  // where a panel over the game goes
};

void PrintTo(const MonitorCase& c, std::ostream* out) { *out << c.name; }

class PanelBesideGameOnOtherMonitorTest : public BotTest,
                                          public ::testing::WithParamInterface<MonitorCase> {
  protected:
    void SetUp() override {
        BotTest::SetUp();
        fake::AddMonitor(GetParam().monitor);
        const WindowHandle game = fake::AddWindow(GameWindowTitle, GetParam().game);
        fake::KeepPlace(game);
    }
};

// The panel stands on the main monitor, where the helper opens it: it stays there.
TEST_P(PanelBesideGameOnOtherMonitorTest, PanelClearOfTheGameStaysWhereItStands) {
    const WindowRect before = fake::ControlWindowRect();
    OnStart();
    EXPECT_EQ(fake::ControlWindowRect(), before);
}

// The user had put the panel over the game: it ends beside it on the game's monitor, not
// on the main one.
TEST_P(PanelBesideGameOnOtherMonitorTest, PanelOverTheGameEndsBesideItOnItsMonitor) {
    const WindowRect& game = GetParam().game;
    fake::SetControlWindowRect({game.left + TileHalf, game.top + TileHalf,
                                game.left + TileHalf + PanelWidth,
                                game.top + TileHalf + PanelHeight});
    OnStart();
    const WindowRect panel = fake::ControlWindowRect();
    EXPECT_EQ(panel.right - panel.left, PanelWidth);
    EXPECT_EQ(panel.bottom - panel.top, PanelHeight);
    EXPECT_FALSE(Overlap(panel, Moved(BoardArea, game.left, game.top)))
        << "the panel covers the board";
    EXPECT_TRUE(Inside(panel, GetParam().monitor)) << "the panel left the game's monitor";
    EXPECT_EQ(panel, GetParam().panelBeside);
}

INSTANTIATE_TEST_SUITE_P(
    Monitors, PanelBesideGameOnOtherMonitorTest,
    ::testing::Values(
        MonitorCase{
            "LeftOfTheMain", LeftMonitor, monitors::GameOnTheLeft, {-800, -300, -678, -129}},
        MonitorCase{"AboveTheMain", MonitorAbove, monitors::GameAbove, {900, -900, 1022, -729}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
