#pragma once
// Boards placed straight into the state record as the capture would leave them, and the
// cells the search then pressed on, for the search tests and the fuzzer.

#include <cstdint>
#include <vector>

#include "fake/desktop_fake.h"
#include "search/board_oracle.h"
#include "state/bot_state.h"

namespace placed_board {

// The board's groups, and sample points that give each cell away (oracle::PointX).
inline void PlaceBoard(const oracle::Board& board) {
    const auto texts = oracle::GroupTexts(board);
    Bot.GroupList.assign(texts.begin(), texts.end());
    Bot.XList.clear();
    Bot.YList.clear();
    for (int cell = 1; cell <= oracle::Cells; ++cell) {
        Bot.XList.push_back(oracle::PointX(cell));
        Bot.YList.push_back(oracle::PointY(cell));
    }
}

// Cells pressed on, in order: one per click. Clicks are posted from the game window's
// corner, the sample points are the screen's.
inline std::vector<int> PressedCells() {
    constexpr std::uint32_t ButtonDown = 0x0201;
    std::vector<int> cells;
    for (const fake::PostedMessage& posted : fake::PostedMessages()) {
        if (posted.message != ButtonDown) continue;
        cells.push_back(oracle::CellOfPoint(posted.lParam) + Bot.WindowRect.left);
    }
    return cells;
}

}  // namespace placed_board
