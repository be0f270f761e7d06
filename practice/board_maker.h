#pragma once
// Boards made from the random generator: new boards, refills and reshuffles.

#include "board.h"
#include "rng.h"

namespace practice {

// What new tiles are drawn from.
struct KindMix {
    int kinds = kDefaultKinds;  // ordinary kinds, 0 to kinds - 1
    // Rare kinds kFirstSpecialKind on: a new tile takes each with kSpecialPercent chance
    // while the board holds fewer than kMaxSpecialOnBoard of it, so they mostly stand alone.
    int special = 0;
    // New boards hold this share of lone tiles, and each new tile is lone with this chance.
    int lonePercent = 0;
};

constexpr int kSpecialPercent = 2;
constexpr int kMaxSpecialOnBoard = 2;

// A full board with no line at rest and at least one move.
Board NewBoard(Rng& rng, int kinds);
Board NewBoard(Rng& rng, const KindMix& mix);
// Fills every empty cell with a new tile (lines may form: that is a cascade).
void Refill(Board& board, Rng& rng, int kinds);
void Refill(Board& board, Rng& rng, const KindMix& mix);
// Rearranges the board's own tiles into a board at rest with a move; when its tiles
// cannot be placed that way, deals a new board instead.
Board Reshuffle(const Board& board, Rng& rng, int kinds);
Board Reshuffle(const Board& board, Rng& rng, const KindMix& mix);
// How many tiles of a share in percent a new board holds.
int LoneTilesInNewBoard(int lonePercent);

}  // namespace practice
