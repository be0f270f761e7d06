#pragma once
// Where the board view draws each cell in its client area: an 8 x 8 grid of squares with
// a margin around it, and two lines of text under it. Platform-neutral, so that the
// end-to-end tests find the cells where the view draws them.

#include <cstdint>

#include "state/cell_number.h"

inline constexpr std::int32_t BoardViewMargin = 6;
inline constexpr std::int32_t BoardViewCellPx = 20;
// A cell's colour fills its square but this much at each side, so neighbours of one
// colour still show as two tiles.
inline constexpr std::int32_t BoardViewCellGapPx = 1;
inline constexpr std::int32_t BoardViewGridPx = BoardSide * BoardViewCellPx;
inline constexpr std::int32_t BoardViewTextLinePx = 16;
inline constexpr std::int32_t BoardViewClientWidth = 2 * BoardViewMargin + BoardViewGridPx;
inline constexpr std::int32_t BoardViewClientHeight =
    3 * BoardViewMargin + BoardViewGridPx + 2 * BoardViewTextLinePx;
// Where the two text lines begin.
inline constexpr std::int32_t BoardViewTextTop = 2 * BoardViewMargin + BoardViewGridPx;

struct BoardViewPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The top-left corner of the cell's (1..64) square, and its centre.
inline BoardViewPoint BoardViewCellCorner(std::int32_t cell) {
    return {BoardViewMargin + (ColumnOf(cell) - 1) * BoardViewCellPx,
            BoardViewMargin + (RowOf(cell) - 1) * BoardViewCellPx};
}
inline BoardViewPoint BoardViewCellCentre(std::int32_t cell) {
    const BoardViewPoint corner = BoardViewCellCorner(cell);
    return {corner.x + BoardViewCellPx / 2, corner.y + BoardViewCellPx / 2};
}
