#pragma once
// Lines of equal colours on a captured board.

#include <vector>

#include "state/bot_state.h"

// How many equal tiles in a row or column the game clears.
inline constexpr std::int32_t LineLength = 3;

// True when LineLength or more cells in a row or a column share one colour. A settled
// board never holds such a line; a board in the middle of a swap or a cascade, or with
// holes that show the background, does. Takes the 64 colours in cell order.
bool HasLine(const ColourList& colours);
// For each cell in cell order, whether it is part of such a line.
std::vector<bool> CellsInLines(const ColourList& colours);
