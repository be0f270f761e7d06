#pragma once
// A game window to click on, and boards placed straight into the state record as the
// capture would leave them.

#include <initializer_list>
#include <vector>

#include "desktop/click.h"
#include "search/board_oracle.h"
#include "search/pair_scan.h"
#include "search/placed_board.h"
#include "support/bot_fixture.h"

class SearchTest : public BotTest {
  protected:
    void SetUp() override {
        BotTest::SetUp();
        OpenGameWindow();
        // The boards here are placed, not captured: there is no screen to watch a tile on.
        SetTileLeavingWatch(nullptr);
    }

    static void OpenGameWindow() { Bot.gameWindow = fake::AddWindow("game", {0, 0, 800, 600}); }

    static void PlaceBoard(const oracle::Board& board) { placed_board::PlaceBoard(board); }

    // Each listed group shares one colour; every other cell has a colour of its own.
    static oracle::Board BoardOf(const std::vector<std::vector<int>>& groups) {
        oracle::Board board{};
        for (int cell = 1; cell <= oracle::Cells; ++cell) board[cell - 1] = 100 + cell;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            for (const int cell : groups[g]) board[cell - 1] = static_cast<int>(g);
        }
        return board;
    }

    static void PlaceGroups(const std::vector<std::vector<int>>& groups) {
        PlaceBoard(BoardOf(groups));
    }

    // Cells pressed on, in order: one per click.
    static std::vector<int> ClickedCells() { return placed_board::PressedCells(); }
};
