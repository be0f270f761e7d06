#include "board_maker.h"

#include <vector>

namespace practice {
namespace {

// Rearrangements tried before a reshuffle gives up on the board's own tiles.
constexpr int kReshuffleAttempts = 200;

// Placing kind at cell (filled row-major) would finish a run with the two cells left or above.
bool CompletesLine(const Board& board, Cell cell, std::int8_t kind) {
    const int r = cell.row;
    const int c = cell.column;
    const bool left = c >= 2 && board.At({r, c - 1}) == kind && board.At({r, c - 2}) == kind;
    const bool above = r >= 2 && board.At({r - 1, c}) == kind && board.At({r - 2, c}) == kind;
    return left || above;
}

// Fills the board row-major, drawing each cell from the pool among kinds that make no line.
// Returns false when some cell has no such kind left.
bool Deal(Board& board, std::vector<std::int8_t> pool, Rng& rng) {
    for (int i = 0; i < kCellCount; ++i) {
        const Cell cell{i / kBoardSize, i % kBoardSize};
        std::vector<int> allowed;
        for (int p = 0; p < static_cast<int>(pool.size()); ++p) {
            if (!CompletesLine(board, cell, pool[p])) allowed.push_back(p);
        }
        if (allowed.empty()) return false;
        const int pick = allowed[rng.Below(static_cast<int>(allowed.size()))];
        board.Set(cell, pool[pick]);
        pool[pick] = pool.back();
        pool.pop_back();
    }
    return true;
}

std::int8_t RandomKind(Rng& rng, int kinds) { return static_cast<std::int8_t>(rng.Below(kinds)); }

}  // namespace

Board NewBoard(Rng& rng, int kinds) {
    for (;;) {
        Board board;
        for (int i = 0; i < kCellCount; ++i) {
            const Cell cell{i / kBoardSize, i % kBoardSize};
            std::int8_t kind = RandomKind(rng, kinds);
            // At most two kinds are ruled out, and there are at least three.
            while (CompletesLine(board, cell, kind)) kind = RandomKind(rng, kinds);
            board.Set(cell, kind);
        }
        if (HasMove(board)) return board;
    }
}

void Refill(Board& board, Rng& rng, int kinds) {
    for (int i = 0; i < kCellCount; ++i) {
        const Cell cell{i / kBoardSize, i % kBoardSize};
        if (board.At(cell) == kEmpty) board.Set(cell, RandomKind(rng, kinds));
    }
}

Board Reshuffle(const Board& board, Rng& rng, int kinds) {
    std::vector<std::int8_t> pool;
    pool.reserve(kCellCount);
    for (int i = 0; i < kCellCount; ++i) pool.push_back(board.At({i / kBoardSize, i % kBoardSize}));
    for (int attempt = 0; attempt < kReshuffleAttempts; ++attempt) {
        Board dealt;
        if (Deal(dealt, pool, rng) && HasMove(dealt)) return dealt;
    }
    return NewBoard(rng, kinds);
}

}  // namespace practice
