// A game on a monitor left of or above the main one, where the screen's coordinates are
// negative, that keeps where it stands when Start moves it: it is read there, and its
// clicks are posted from its own corner.

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "app/run/cycle_driver.h"
#include "app/run/run_control.h"
#include "support/bot_fixture.h"
#include "support/game_geometry.h"
#include "support/monitors.h"

namespace {

constexpr std::uint32_t MouseMove = 0x0200;
constexpr std::uint32_t ButtonDown = 0x0201;
constexpr std::uint32_t ButtonUp = 0x0202;
constexpr std::size_t MessagesPerClick = 3;

// The clicks' points from the game's own corner, packed as the game is sent them; written
// out apart from the shared geometry: cells 3 (380, 112) and 11 (380, 160), and the ready
// button (382, 387).
constexpr std::intptr_t Cell3Point = 0x0070017C;
constexpr std::intptr_t Cell11Point = 0x00A0017C;
constexpr std::intptr_t ReadyPoint = 0x0183017E;

// Three colours along the diagonals: no line and nothing to play.
constexpr ColourValue DiagonalColours[] = {0x400000, 0x800000, 0xC00000};
constexpr ColourValue MoveColour = 0x0000FF;

struct Placement {
    const char* name;
    WindowRect monitor;
    WindowRect game;
};

void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.name; }

class GameOnOtherMonitorTest : public BotTest, public ::testing::WithParamInterface<Placement> {
  protected:
    void SetUp() override {
        BotTest::SetUp();
        fake::AddMonitor(GetParam().monitor);
        game_ = fake::AddWindow(GameWindowTitle, GetParam().game);
        fake::KeepPlace(game_);
    }

    static void PaintCell(int cell, ColourValue colour) {
        const WindowRect& game = GetParam().game;
        fake::SetPixel(geometry::CellX(game.left, cell), geometry::CellY(game.top, cell), colour);
    }

    static void PaintBoardWithoutMove() {
        for (int cell = 1; cell <= geometry::CellCount; ++cell) {
            const int row = (cell - 1) / geometry::BoardSide;
            const int column = (cell - 1) % geometry::BoardSide;
            PaintCell(cell, DiagonalColours[(row + column) % std::size(DiagonalColours)]);
        }
    }

    // Cells 1 and 2 share a colour with cell 11, below the empty place 3: one move, 3
    // with 11.
    static void PaintBoardWithOneMove() {
        PaintBoardWithoutMove();
        for (int cell : {1, 2, 11}) PaintCell(cell, MoveColour);
    }

    WindowHandle game_ = nullptr;
};

TEST_P(GameOnOtherMonitorTest, PlaysTheMoveWithClicksFromTheGamesOwnCorner) {
    PaintBoardWithOneMove();
    OnStart();
    EXPECT_EQ(Bot.WindowRect, GetParam().game) << "the game was to be played where it stands";
    const std::vector<fake::PostedMessage> posted = fake::PostedMessages();
    ASSERT_EQ(posted.size(), 2 * MessagesPerClick);
    const std::uint32_t messages[] = {MouseMove, ButtonDown, ButtonUp};
    for (std::size_t i = 0; i < posted.size(); ++i) {
        EXPECT_EQ(posted[i].window, game_);
        EXPECT_EQ(posted[i].message, messages[i % MessagesPerClick]);
        EXPECT_EQ(posted[i].lParam, i < MessagesPerClick ? Cell3Point : Cell11Point) << i;
    }
}

TEST_P(GameOnOtherMonitorTest, ClicksTheReadyButtonItShows) {
    PaintBoardWithoutMove();
    const WindowRect& game = GetParam().game;
    fake::SetPixel(game.left + geometry::ReadyProbeX, game.top + geometry::ReadyProbeY,
                   geometry::ReadyColour);
    Chain.autoReady.store(true);
    OnStart();
    const std::vector<fake::PostedMessage> posted = fake::PostedMessages();
    ASSERT_FALSE(posted.empty()) << "the ready button was not seen";
    for (const fake::PostedMessage& message : posted) EXPECT_EQ(message.lParam, ReadyPoint);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, GameOnOtherMonitorTest,
    ::testing::Values(
        Placement{"LeftOfTheMain", monitors::Left, monitors::GameOnTheLeft},
        Placement{"AboveTheMain", monitors::Above, monitors::GameAbove},
        Placement{"LeftOfAndAboveTheMain", monitors::LeftAbove, monitors::GameLeftAbove},
        // Half on each monitor: the board's columns lie on both sides of 0.
        Placement{"AcrossTheMainsLeftEdge", monitors::Left, monitors::GameAcrossTheMainsLeftEdge}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
