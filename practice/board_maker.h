#pragma once
// Boards made from the random generator: new boards, refills and reshuffles.

#include "board.h"
#include "rng.h"

namespace practice {

// A full board with no line at rest and at least one move.
Board NewBoard(Rng& rng, int kinds);
// Fills every empty cell with a random kind (lines may form: that is a cascade).
void Refill(Board& board, Rng& rng, int kinds);
// Rearranges the board's own tiles into a board at rest with a move; when its tiles
// cannot be placed that way, deals a new board instead.
Board Reshuffle(const Board& board, Rng& rng, int kinds);

}  // namespace practice
