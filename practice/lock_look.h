#pragma once
// How a locked tile shows: a steel clamp over each of its corners, each with a dark rivet.
// The helper reads the colour at every sample point and how far it reaches along the row
// and the column through it, so the clamps leave out every sample point's row and column
// across the board, as well as its keep-out square, and never take a table colour.

#include <vector>

#include "board.h"
#include "decoration.h"
#include "layout.h"
#include "tile_look.h"

namespace practice {

// The clamps of every locked cell's tile at rest.
std::vector<ColourRect> LockClamps(const CellMask& locked, Frame frame, const TileLook& look);
// The rectangles with every sample point's row and column cut out of them.
std::vector<ColourRect> KeptOffSampleLines(const std::vector<ColourRect>& rects, Frame frame);

}  // namespace practice
