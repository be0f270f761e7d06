#pragma once
// A brute-force view of a colour board, kept apart from the search it checks: row and
// column coordinates instead of cell arithmetic, a real swap on a copy, whole-line scans.

#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace oracle {

inline constexpr int Side = 8;
inline constexpr int Cells = Side * Side;
inline constexpr int MinLine = 3;

// Colour of each cell, cell n at index n - 1.
using Board = std::array<int, Cells>;

inline int CellAt(int row, int column) { return row * Side + column + 1; }  // 0-based in
inline int Row(int cell) { return (cell - 1) / Side; }
inline int Column(int cell) { return (cell - 1) % Side; }

inline bool Touch(int a, int b) {
    if (a < 1 || a > Cells || b < 1 || b > Cells) return false;
    const int rows = Row(a) > Row(b) ? Row(a) - Row(b) : Row(b) - Row(a);
    const int columns = Column(a) > Column(b) ? Column(a) - Column(b) : Column(b) - Column(a);
    return rows + columns == 1;
}

// Group texts in the order of each colour's first cell, cells ascending.
inline std::vector<std::string> GroupTexts(const Board& board) {
    std::map<int, std::size_t> slotOfColour;
    std::vector<std::string> texts;
    for (int cell = 1; cell <= Cells; ++cell) {
        const int colour = board[cell - 1];
        auto [it, fresh] = slotOfColour.emplace(colour, texts.size());
        if (fresh) {
            texts.push_back(std::to_string(cell));
        } else {
            texts[it->second] += "," + std::to_string(cell);
        }
    }
    return texts;
}

// Longest run of one colour in the row and in the column through the cell.
inline int LongestRunThrough(const Board& board, int cell) {
    const int colour = board[cell - 1];
    int best = 0;
    for (const bool across : {true, false}) {
        int run = 0;
        for (int i = 0; i < Side; ++i) {
            const int other = across ? CellAt(Row(cell), i) : CellAt(i, Column(cell));
            run = board[other - 1] == colour ? run + 1 : 0;
            const bool inRunWithCell = across ? (i >= Column(cell) && i - run < Column(cell))
                                              : (i >= Row(cell) && i - run < Row(cell));
            if (inRunWithCell && run > best) best = run;
        }
    }
    return best;
}

inline bool AtRest(const Board& board) {
    for (int cell = 1; cell <= Cells; ++cell) {
        if (LongestRunThrough(board, cell) >= MinLine) return false;
    }
    return true;
}

// After swapping the two touching cells, the candidate's colour stands in a line of three
// or more through the target.
inline bool CompletesLine(const Board& board, int target, int candidate) {
    if (!Touch(target, candidate)) return false;
    Board swapped = board;
    std::swap(swapped[target - 1], swapped[candidate - 1]);
    return LongestRunThrough(swapped, target) >= MinLine;
}

inline bool IsRealMove(const Board& board, int target, int candidate) {
    return board[target - 1] != board[candidate - 1] && CompletesLine(board, target, candidate);
}

inline bool HasRealMove(const Board& board) {
    for (int a = 1; a <= Cells; ++a) {
        for (int b = 1; b <= Cells; ++b) {
            if (IsRealMove(board, a, b)) return true;
        }
    }
    return false;
}

// A board as the game leaves it between moves: no line of three anywhere.
inline Board RandomRestBoard(std::mt19937& random, int colours) {
    std::uniform_int_distribution<int> pick(0, colours - 1);
    Board board{};
    for (int cell = 1; cell <= Cells; ++cell) {
        const int row = Row(cell);
        const int column = Column(cell);
        int colour = 0;
        do {
            colour = pick(random);
        } while (
            (column >= 2 && board[cell - 2] == colour && board[cell - 3] == colour) ||
            (row >= 2 && board[cell - 1 - Side] == colour && board[cell - 1 - 2 * Side] == colour));
        board[cell - 1] = colour;
    }
    return board;
}

// Sample points that give each cell away: x and y both name it.
inline constexpr int PointBaseX = 300;
inline constexpr int PointBaseY = 100;
inline int PointX(int cell) { return PointBaseX + cell; }
inline int PointY(int cell) { return PointBaseY + cell; }
inline int CellOfPoint(long long packedPoint) {
    constexpr long long LowHalf = 0xFFFF;
    return static_cast<int>(packedPoint & LowHalf) - PointBaseX;
}

}  // namespace oracle
