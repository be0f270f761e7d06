#pragma once
// A game window at the origin, boards painted on the fake screen, and the state a Start
// leaves, for the tests of the cycle.

#include <gtest/gtest.h>

#include <vector>

#include "app/run/cycle_driver.h"
#include "app/run/run_control.h"
#include "board/rest.h"
#include "support/bot_fixture.h"
#include "support/game_geometry.h"

namespace cycle_test {

inline constexpr WindowRect PlayRect{0, 0, 800, 600};
// Until the kinds of tile are known, a board must hold still this long to be played.
inline constexpr std::int64_t FirstRestMs = 90;

// Sample point of a cell (1..64) for a game window at the origin.
inline std::int32_t CellX(int cell) { return geometry::CellX(PlayRect.left, cell); }
inline std::int32_t CellY(int cell) { return geometry::CellY(PlayRect.top, cell); }

// A board of three colours along its diagonals: no line and nothing to play.
inline void PaintBoardWithoutMove() {
    for (int cell = 1; cell <= 64; ++cell) {
        const int diagonal = (RowOf(cell) + ColumnOf(cell)) % 3;
        fake::SetPixel(CellX(cell), CellY(cell),
                       static_cast<ColourValue>(0x400000 * (1 + diagonal)));
    }
}

// Cells 1 and 2 share a colour with cell 11, below the empty place 3: one move, 3 with 11.
inline void PaintBoardWithOneMove() {
    PaintBoardWithoutMove();
    for (int cell : {1, 2, 11}) fake::SetPixel(CellX(cell), CellY(cell), 0x0000FF);
}

// Two moves: 3 with 11 (found first), then 43 with 51 in a colour of its own.
inline void PaintBoardWithTwoMoves() {
    constexpr ColourValue SecondMoveColour = 0x00FF00;
    PaintBoardWithOneMove();
    for (int cell : {41, 42, 51}) fake::SetPixel(CellX(cell), CellY(cell), SecondMoveColour);
}

inline std::intptr_t Packed(int cell) { return CellX(cell) + CellY(cell) * 65536; }

// The cells pressed so far, in order.
inline std::vector<int> ClickedCells() {
    constexpr std::uint32_t ButtonDown = 0x0201;
    std::vector<int> cells;
    for (const fake::PostedMessage& posted : fake::PostedMessages()) {
        if (posted.message != ButtonDown) continue;
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (Packed(cell) == posted.lParam) cells.push_back(cell);
        }
    }
    return cells;
}

class CycleDriverTest : public BotTest {
  protected:
    void SetUp() override {
        BotTest::SetUp();
        game_ = fake::AddWindow(GameWindowTitle, PlayRect);
    }

    // The state a Start leaves, without running its first cycle.
    void EnterRunning() {
        Bot.gameWindow = game_;
        Bot.WindowRect = PlayRect;
        Bot.screenDc = GetScreenDc();
        Bot.running.store(1);
        Chain.chainActive.store(true);
        BeginRun(false);
    }

    WindowHandle game_ = nullptr;
};

}  // namespace cycle_test
