#pragma once
// A move played on a practice game, with the boards before and after it, for the tests
// that animate it.

#include "board.h"
#include "game.h"

namespace practice {

struct PlayedMove {
    Board before;
    Cell from;
    Cell to;
    MoveResult move;
    Board settled;
};

// Clicks from, then to, on the game and keeps what the move did.
inline PlayedMove Play(Game& game, Cell from, Cell to) {
    PlayedMove played{game.GetBoard(), from, to, {}, {}};
    game.Click(from);
    played.move = game.Click(to).move;
    played.settled = game.GetBoard();
    return played;
}

}  // namespace practice
