#pragma once
// Locked tiles: which cells a new board locks, which swaps they forbid, and how a lock
// follows its tile. A locked tile may not be swapped, but it falls like any other tile
// and loses its lock when a line clears it.

#include <utility>
#include <vector>

#include "board.h"
#include "rng.h"

namespace practice {

constexpr int kMaxLocks = 6;

using TileSwap = std::pair<Cell, Cell>;

// Every swap of neighbours that completes a line and moves no locked tile, row by row,
// each cell with its right neighbour before the one below.
std::vector<TileSwap> FreeSwaps(const Board& board, const CellMask& locked = {});
bool HasFreeMove(const Board& board, const CellMask& locked);
bool MovesLockedTile(const CellMask& locked, Cell a, Cell b);
// `count` cells to lock on a board with a move, drawn from rng, leaving the two tiles of
// one valid swap free so that the board still offers a move. Draws nothing for no locks.
CellMask PlaceLocks(const Board& board, Rng& rng, int count);
// Where the locks of a board with cleared cells stand once ApplyGravity has let its
// tiles fall.
CellMask FallenLocks(const Board& cleared, const CellMask& locked);
// The locked cells, row by row.
std::vector<Cell> LockedCells(const CellMask& locked);

}  // namespace practice
