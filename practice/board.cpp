#include "board.h"

namespace practice {

bool InBoard(Cell cell) {
    return cell.row >= 0 && cell.row < kBoardSize && cell.column >= 0 && cell.column < kBoardSize;
}

bool AreNeighbours(Cell a, Cell b) {
    if (!InBoard(a) || !InBoard(b)) return false;
    const int rowStep = a.row > b.row ? a.row - b.row : b.row - a.row;
    const int columnStep = a.column > b.column ? a.column - b.column : b.column - a.column;
    return rowStep + columnStep == 1;
}

int Index(Cell cell) { return cell.row * kBoardSize + cell.column; }

bool IsLoneKind(std::int8_t kind) { return kind >= kFirstLoneKind; }

Board::Board() { cells_.fill(kEmpty); }

Board Board::FromRows(const std::vector<std::string>& rows) {
    Board board;
    for (int r = 0; r < kBoardSize && r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < kBoardSize && c < static_cast<int>(rows[r].size()); ++c) {
            const char ch = rows[r][c];
            board.Set({r, c}, ch == '.' ? kEmpty : static_cast<std::int8_t>(ch - '0'));
        }
    }
    return board;
}

std::vector<std::string> Board::ToRows() const {
    std::vector<std::string> rows;
    for (int r = 0; r < kBoardSize; ++r) {
        std::string row;
        for (int c = 0; c < kBoardSize; ++c) {
            const std::int8_t kind = At({r, c});
            if (kind == kEmpty) {
                row += '.';
            } else if (IsLoneKind(kind)) {
                row += kLoneSymbol;
            } else {
                row += static_cast<char>('0' + kind);
            }
        }
        rows.push_back(row);
    }
    return rows;
}

void Board::Swap(Cell a, Cell b) {
    const std::int8_t kind = At(a);
    Set(a, At(b));
    Set(b, kind);
}

namespace {

// Marks runs along one direction; cellAt(line, step) walks rows or columns.
template <typename CellAt>
void MarkRuns(const Board& board, CellAt cellAt, CellMask& mask) {
    for (int line = 0; line < kBoardSize; ++line) {
        int start = 0;
        while (start < kBoardSize) {
            const std::int8_t kind = board.At(cellAt(line, start));
            int end = start + 1;
            while (end < kBoardSize && board.At(cellAt(line, end)) == kind) ++end;
            if (kind != kEmpty && end - start >= kMinLine) {
                for (int i = start; i < end; ++i) mask.set(Index(cellAt(line, i)));
            }
            start = end;
        }
    }
}

}  // namespace

CellMask FindLines(const Board& board) {
    CellMask mask;
    MarkRuns(
        board,
        [](int line, int i) {
            return Cell{line, i};
        },
        mask);
    MarkRuns(
        board,
        [](int line, int i) {
            return Cell{i, line};
        },
        mask);
    return mask;
}

bool IsValidSwap(const Board& board, Cell a, Cell b) {
    if (!AreNeighbours(a, b) || board.At(a) == kEmpty || board.At(b) == kEmpty) return false;
    Board swapped = board;
    swapped.Swap(a, b);
    const CellMask lines = FindLines(swapped);
    return lines.test(Index(a)) || lines.test(Index(b));
}

bool HasMove(const Board& board) {
    for (int r = 0; r < kBoardSize; ++r) {
        for (int c = 0; c < kBoardSize; ++c) {
            if (IsValidSwap(board, {r, c}, {r, c + 1}) || IsValidSwap(board, {r, c}, {r + 1, c})) {
                return true;
            }
        }
    }
    return false;
}

void Clear(Board& board, const CellMask& cells) {
    for (int i = 0; i < kCellCount; ++i) {
        if (cells.test(i)) board.Set({i / kBoardSize, i % kBoardSize}, kEmpty);
    }
}

void ApplyGravity(Board& board) {
    for (int c = 0; c < kBoardSize; ++c) {
        int target = kBoardSize - 1;
        for (int r = kBoardSize - 1; r >= 0; --r) {
            const std::int8_t kind = board.At({r, c});
            if (kind != kEmpty) board.Set({target--, c}, kind);
        }
        while (target >= 0) board.Set({target--, c}, kEmpty);
    }
}

}  // namespace practice
