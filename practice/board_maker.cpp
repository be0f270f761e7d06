#include "board_maker.h"

#include <bitset>
#include <vector>

namespace practice {
namespace {

// Rearrangements tried before a reshuffle gives up on the board's own tiles.
constexpr int kReshuffleAttempts = 200;
constexpr int kPercent = 100;
// One roll picks a special kind with kSpecialPercent chance each.
constexpr int kSpecialRoll = kPercent / kSpecialPercent;

Cell CellOf(int index) { return {index / kBoardSize, index % kBoardSize}; }

// Placing kind at cell (filled row-major) would finish a run with the two cells left or above.
bool CompletesLine(const Board& board, Cell cell, std::int8_t kind) {
    const int r = cell.row;
    const int c = cell.column;
    const bool left = c >= 2 && board.At({r, c - 1}) == kind && board.At({r, c - 2}) == kind;
    const bool above = r >= 2 && board.At({r - 1, c}) == kind && board.At({r - 2, c}) == kind;
    return left || above;
}

// Placing kind at cell would make a line with the tiles already around it, on any side.
bool MakesLine(const Board& board, Cell cell, std::int8_t kind) {
    const auto run = [&](int rowStep, int columnStep) {
        int length = 0;
        for (Cell next{cell.row + rowStep, cell.column + columnStep};
             InBoard(next) && board.At(next) == kind;
             next = {next.row + rowStep, next.column + columnStep}) {
            ++length;
        }
        return length;
    };
    return run(0, -1) + run(0, 1) + 1 >= kMinLine || run(-1, 0) + run(1, 0) + 1 >= kMinLine;
}

int CountOf(const Board& board, std::int8_t kind) {
    int count = 0;
    for (int i = 0; i < kCellCount; ++i) count += board.At(CellOf(i)) == kind ? 1 : 0;
    return count;
}

// Fills the board row-major, drawing each cell from the pool among kinds that make no line.
// Returns false when some cell has no such kind left.
bool Deal(Board& board, std::vector<std::int8_t> pool, Rng& rng) {
    for (int i = 0; i < kCellCount; ++i) {
        const Cell cell = CellOf(i);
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

// An ordinary or, now and then, a special kind for a new tile on this board.
std::int8_t DrawKind(const Board& board, Rng& rng, const KindMix& mix) {
    if (mix.special > 0) {
        const int roll = rng.Below(kSpecialRoll);
        if (roll < mix.special) {
            const auto special = static_cast<std::int8_t>(kFirstSpecialKind + roll);
            if (CountOf(board, special) < kMaxSpecialOnBoard) return special;
        }
    }
    return static_cast<std::int8_t>(rng.Below(mix.kinds));
}

// A lone number that no tile on the board has; there are more than cells.
std::int8_t FreeLoneKind(const Board& board, Rng& rng) {
    std::bitset<kLoneKinds> used;
    for (int i = 0; i < kCellCount; ++i) {
        const std::int8_t kind = board.At(CellOf(i));
        if (IsLoneKind(kind)) used.set(static_cast<size_t>(kind - kFirstLoneKind));
    }
    int pick = rng.Below(kLoneKinds - static_cast<int>(used.count()));
    for (int i = 0; i < kLoneKinds; ++i) {
        if (!used.test(static_cast<size_t>(i)) && pick-- == 0) {
            return static_cast<std::int8_t>(kFirstLoneKind + i);
        }
    }
    return kFirstLoneKind;  // not reached: a free number was counted
}

std::int8_t NewTile(const Board& board, Rng& rng, const KindMix& mix) {
    if (mix.lonePercent > 0 && rng.Below(kPercent) < mix.lonePercent) {
        return FreeLoneKind(board, rng);
    }
    return DrawKind(board, rng, mix);
}

// Three tiles of one kind: two on a line and the third beside the line's remaining place,
// so that swapping it in completes the line.
void PlantMove(Board& board, Rng& rng, int kinds) {
    const bool across = rng.Below(2) == 0;
    const int line = rng.Below(kBoardSize);
    const int start = rng.Below(kBoardSize - kMinLine + 1);
    const int aside = rng.Below(kMinLine);
    int side = rng.Below(2) == 0 ? -1 : 1;
    if (line + side < 0 || line + side >= kBoardSize) side = -side;
    const auto kind = static_cast<std::int8_t>(rng.Below(kinds));
    for (int i = 0; i < kMinLine; ++i) {
        const int at = line + (i == aside ? side : 0);
        board.Set(across ? Cell{at, start + i} : Cell{start + i, at}, kind);
    }
}

// A board of ordinary kinds built around a planted move, with the lone share on random
// cells: most cells of its own colour would rarely leave a move by chance.
Board NewBoardWithLoneTiles(Rng& rng, const KindMix& mix) {
    const int lone = LoneTilesInNewBoard(mix.lonePercent);
    for (;;) {
        Board board;
        PlantMove(board, rng, mix.kinds);
        std::vector<int> free;
        for (int i = 0; i < kCellCount; ++i) {
            if (board.At(CellOf(i)) == kEmpty) free.push_back(i);
        }
        for (int n = 0; n < lone && !free.empty(); ++n) {
            const int pick = rng.Below(static_cast<int>(free.size()));
            board.Set(CellOf(free[pick]), FreeLoneKind(board, rng));
            free[pick] = free.back();
            free.pop_back();
        }
        bool dealt = true;
        for (int i = 0; i < kCellCount && dealt; ++i) {
            const Cell cell = CellOf(i);
            if (board.At(cell) != kEmpty) continue;
            std::int8_t kind = DrawKind(board, rng, mix);
            if (MakesLine(board, cell, kind)) {
                std::vector<std::int8_t> allowed;
                for (int k = 0; k < mix.kinds; ++k) {
                    if (!MakesLine(board, cell, static_cast<std::int8_t>(k))) {
                        allowed.push_back(static_cast<std::int8_t>(k));
                    }
                }
                dealt = !allowed.empty();
                if (dealt) kind = allowed[rng.Below(static_cast<int>(allowed.size()))];
            }
            board.Set(cell, kind);
        }
        if (dealt && !FindLines(board).any() && HasMove(board)) return board;
    }
}

}  // namespace

int LoneTilesInNewBoard(int lonePercent) {
    return (lonePercent * kCellCount + kPercent / 2) / kPercent;
}

Board NewBoard(Rng& rng, int kinds) { return NewBoard(rng, KindMix{kinds}); }

Board NewBoard(Rng& rng, const KindMix& mix) {
    if (mix.lonePercent > 0) return NewBoardWithLoneTiles(rng, mix);
    for (;;) {
        Board board;
        for (int i = 0; i < kCellCount; ++i) {
            const Cell cell = CellOf(i);
            std::int8_t kind = DrawKind(board, rng, mix);
            // At most two kinds are ruled out, and there are at least three.
            while (CompletesLine(board, cell, kind)) kind = DrawKind(board, rng, mix);
            board.Set(cell, kind);
        }
        if (HasMove(board)) return board;
    }
}

void Refill(Board& board, Rng& rng, int kinds) { Refill(board, rng, KindMix{kinds}); }

void Refill(Board& board, Rng& rng, const KindMix& mix) {
    for (int i = 0; i < kCellCount; ++i) {
        const Cell cell = CellOf(i);
        if (board.At(cell) == kEmpty) board.Set(cell, NewTile(board, rng, mix));
    }
}

Board Reshuffle(const Board& board, Rng& rng, int kinds) {
    return Reshuffle(board, rng, KindMix{kinds});
}

Board Reshuffle(const Board& board, Rng& rng, const KindMix& mix) {
    std::vector<std::int8_t> pool;
    pool.reserve(kCellCount);
    for (int i = 0; i < kCellCount; ++i) pool.push_back(board.At(CellOf(i)));
    for (int attempt = 0; attempt < kReshuffleAttempts; ++attempt) {
        Board dealt;
        if (Deal(dealt, pool, rng) && HasMove(dealt)) return dealt;
    }
    return NewBoard(rng, mix);
}

}  // namespace practice
