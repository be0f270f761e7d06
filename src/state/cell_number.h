#pragma once
// Cell numbers: 1..64, row by row from the top-left of the 8 x 8 board.

#include <cstdint>

inline constexpr std::int32_t BoardSide = 8;
inline constexpr std::int32_t CellCount = BoardSide * BoardSide;

constexpr bool IsCell(std::int32_t n) { return n >= 1 && n <= CellCount; }
constexpr std::int32_t RowOf(std::int32_t n) { return (n - 1) / BoardSide + 1; }
constexpr std::int32_t ColumnOf(std::int32_t n) { return (n - 1) % BoardSide + 1; }
