#include "locks.h"

namespace practice {
namespace {

Cell CellOf(int index) { return {index / kBoardSize, index % kBoardSize}; }

// Stand-ins for tiles in a copy of the board that falls the same way: gravity only looks
// at which cells are empty.
constexpr std::int8_t kFreeTile = 0;
constexpr std::int8_t kLockedTile = 1;

}  // namespace

std::vector<TileSwap> FreeSwaps(const Board& board, const CellMask& locked) {
    std::vector<TileSwap> swaps;
    for (int i = 0; i < kCellCount; ++i) {
        const Cell cell = CellOf(i);
        for (const Cell other :
             {Cell{cell.row, cell.column + 1}, Cell{cell.row + 1, cell.column}}) {
            if (InBoard(other) && IsValidSwap(board, cell, other) &&
                !MovesLockedTile(locked, cell, other)) {
                swaps.push_back({cell, other});
            }
        }
    }
    return swaps;
}

bool HasFreeMove(const Board& board, const CellMask& locked) {
    // Without locks, the plain rule, which stops at the first move.
    if (locked.none()) return HasMove(board);
    return !FreeSwaps(board, locked).empty();
}

bool MovesLockedTile(const CellMask& locked, Cell a, Cell b) {
    return locked.test(Index(a)) || locked.test(Index(b));
}

CellMask PlaceLocks(const Board& board, Rng& rng, int count) {
    CellMask locked;
    if (count <= 0) return locked;
    // The tiles of one valid swap stay free, so that the board still offers a move.
    CellMask kept;
    const std::vector<TileSwap> swaps = FreeSwaps(board);
    if (!swaps.empty()) {
        const TileSwap& swap =
            swaps[static_cast<size_t>(rng.Below(static_cast<int>(swaps.size())))];
        kept.set(Index(swap.first));
        kept.set(Index(swap.second));
    }
    std::vector<int> candidates;
    for (int i = 0; i < kCellCount; ++i) {
        if (!kept.test(i) && board.At(CellOf(i)) != kEmpty) candidates.push_back(i);
    }
    for (int placed = 0; placed < count && !candidates.empty(); ++placed) {
        const size_t pick = static_cast<size_t>(rng.Below(static_cast<int>(candidates.size())));
        locked.set(candidates[pick]);
        candidates[pick] = candidates.back();
        candidates.pop_back();
    }
    return locked;
}

CellMask FallenLocks(const Board& cleared, const CellMask& locked) {
    Board marks;
    for (int i = 0; i < kCellCount; ++i) {
        if (cleared.At(CellOf(i)) == kEmpty) continue;
        marks.Set(CellOf(i), locked.test(i) ? kLockedTile : kFreeTile);
    }
    ApplyGravity(marks);
    CellMask fallen;
    for (int i = 0; i < kCellCount; ++i) {
        if (marks.At(CellOf(i)) == kLockedTile) fallen.set(i);
    }
    return fallen;
}

std::vector<Cell> LockedCells(const CellMask& locked) {
    std::vector<Cell> cells;
    for (int i = 0; i < kCellCount; ++i) {
        if (locked.test(i)) cells.push_back(CellOf(i));
    }
    return cells;
}

}  // namespace practice
