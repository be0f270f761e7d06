#pragma once
// The 8 x 8 grid of tile kinds and the rules that read it: lines, swaps, gravity.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

namespace practice {

constexpr int kBoardSize = 8;
constexpr int kCellCount = kBoardSize * kBoardSize;
constexpr int kMinLine = 3;
constexpr int kMinKinds = 3;
constexpr int kMaxKinds = 8;
constexpr int kDefaultKinds = 6;
// Rare kinds that new tiles seldom take keep fixed numbers after the ordinary ones.
constexpr std::int8_t kFirstSpecialKind = kMaxKinds;
constexpr int kMaxSpecialKinds = 2;
// Lone tiles each carry a number no other tile on the board has, so by the plain rule of
// equal kinds they never make a line; their numbers are free again once they are gone.
constexpr std::int8_t kFirstLoneKind = kFirstSpecialKind + kMaxSpecialKinds;
constexpr std::int8_t kLastLoneKind = INT8_MAX;
constexpr int kLoneKinds = kLastLoneKind - kFirstLoneKind + 1;
// How a lone tile shows in a board's rows: its number says nothing to a reader.
constexpr char kLoneSymbol = '*';
// A cell emptied by a clear and not yet refilled.
constexpr std::int8_t kEmpty = -1;

struct Cell {
    int row = 0;
    int column = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

bool InBoard(Cell cell);
// Up, down, left or right of each other; a row's end never touches the next row.
bool AreNeighbours(Cell a, Cell b);

// One bit per cell, row-major.
using CellMask = std::bitset<kCellCount>;
int Index(Cell cell);
bool IsLoneKind(std::int8_t kind);

class Board {
  public:
    Board();  // every cell empty
    // Rows of digits ('0'..'9') or '.' for empty; used by tests and the log, which shows
    // lone tiles as kLoneSymbol.
    static Board FromRows(const std::vector<std::string>& rows);
    std::vector<std::string> ToRows() const;

    std::int8_t At(Cell cell) const { return cells_[Index(cell)]; }
    void Set(Cell cell, std::int8_t kind) { cells_[Index(cell)] = kind; }
    void Swap(Cell a, Cell b);

    friend bool operator==(const Board&, const Board&) = default;

  private:
    std::array<std::int8_t, kCellCount> cells_;
};

// Cells in a row or column run of kMinLine or more equal kinds (crossing runs merge).
CellMask FindLines(const Board& board);
// Swapping the two neighbours would complete a line.
bool IsValidSwap(const Board& board, Cell a, Cell b);
bool HasMove(const Board& board);
// Empties the masked cells.
void Clear(Board& board, const CellMask& cells);
// Lets tiles fall down their columns so every empty cell ends up above the tiles.
void ApplyGravity(Board& board);

}  // namespace practice
