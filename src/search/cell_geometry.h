#pragma once
// Where a cell number lies on the 8 x 8 board, and which cells touch.

#include <cstdint>

#include "state/cell_number.h"

// What to add to a cell number to reach the cell next to it; only the guards of a search
// keep a sideways step inside its row.
inline constexpr std::int32_t StepUp = -BoardSide;
inline constexpr std::int32_t StepDown = BoardSide;
inline constexpr std::int32_t StepLeft = -1;
inline constexpr std::int32_t StepRight = 1;

// Up, down, left or right of each other; n - 1 and n + 1 only count within one row.
constexpr bool AreNeighbours(std::int32_t a, std::int32_t b) {
    if (!IsCell(a) || !IsCell(b)) return false;
    const std::int32_t rows = RowOf(a) - RowOf(b);
    const std::int32_t columns = ColumnOf(a) - ColumnOf(b);
    return (rows == 0 && (columns == 1 || columns == -1)) ||
           (columns == 0 && (rows == 1 || rows == -1));
}

// All three cells in one row, or all three in one column.
constexpr bool InOneLine(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (!IsCell(a) || !IsCell(b) || !IsCell(c)) return false;
    return (RowOf(a) == RowOf(b) && RowOf(b) == RowOf(c)) ||
           (ColumnOf(a) == ColumnOf(b) && ColumnOf(b) == ColumnOf(c));
}
