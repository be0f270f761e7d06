#pragma once
// Boards of known colours and the group texts that describe them, shared by the
// grouping and capture tests.

#include <functional>
#include <string>
#include <vector>

#include "state/bot_state.h"

namespace board_test {

// The colour of cell n (1..64).
using CellColour = std::function<ColourValue(int cell)>;

ColourList MakeBoard(const CellColour& colourOf);

// "first,first+1,...,last" as a group text.
std::string CellRange(int first, int last);
// One single-cell entry for each of first..last.
std::vector<std::string> SingleCells(int first, int last);

// Checks every property a GroupList must have for these colours, whatever the board:
// the text format, each cell listed once, same colour within and different colours
// across entries, and entries in increasing order of their leading numbers.
void ExpectWellFormedGroups(const GroupList& groups, const ColourList& colours);

}  // namespace board_test
