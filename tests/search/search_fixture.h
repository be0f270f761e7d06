#pragma once
// A game window to click on, and boards placed straight into the state record as the
// capture would leave them.

#include <initializer_list>
#include <vector>

#include "desktop/click.h"
#include "search/board_oracle.h"
#include "support/bot_fixture.h"

class SearchTest : public BotTest {
  protected:
    void SetUp() override {
        BotTest::SetUp();
        OpenGameWindow();
    }

    static void OpenGameWindow() { Bot.gameWindow = fake::AddWindow("game", {0, 0, 800, 600}); }

    static void PlaceBoard(const oracle::Board& board) {
        const auto texts = oracle::GroupTexts(board);
        Bot.GroupList.assign(texts.begin(), texts.end());
        Bot.XList.clear();
        Bot.YList.clear();
        for (int cell = 1; cell <= oracle::Cells; ++cell) {
            Bot.XList.push_back(oracle::PointX(cell));
            Bot.YList.push_back(oracle::PointY(cell));
        }
    }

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
    static std::vector<int> ClickedCells() {
        constexpr std::uint32_t ButtonDown = 0x0201;
        std::vector<int> cells;
        for (const fake::PostedMessage& posted : fake::PostedMessages()) {
            if (posted.message == ButtonDown) cells.push_back(oracle::CellOfPoint(posted.lParam));
        }
        return cells;
    }
};
