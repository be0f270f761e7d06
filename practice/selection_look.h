#pragma once
// How the selected tile shows with --selection frame-pulse or marker, instead of the ring.
// The frame and the marker are drawn like decoration, kept away from every sample point and
// in no table colour. The pulse, like the hint's, recolours its own tile's whole face, the
// sample point included, on purpose: a helper must tell a selected tile's pulse from a kind.

#include <cstdint>
#include <vector>

#include "board.h"
#include "decoration.h"
#include "layout.h"
#include "tile_face.h"
#include "tile_look.h"

namespace practice {

// The pulse leaves the tile as it is for this long after it was selected.
constexpr std::uint64_t kSelectionPulseDelayMs = 100;
// Then its face goes towards white and back once every this long.
constexpr std::uint64_t kSelectionPulsePeriodMs = 320;

// The cursor frame in the gap just outside the selected tile.
std::vector<ColourRect> SelectionFrame(Cell cell, Frame frame, const TileLook& look);
// How far the selected tile's face is lit sinceSelectedMs after it was selected.
Tint SelectionPulseTint(std::uint64_t sinceSelectedMs);
// The still square behind the selected tile, a few pixels larger on every side, to be
// drawn before the tiles.
std::vector<ColourRect> SelectionMarker(Cell cell, Frame frame, const TileLook& look);

}  // namespace practice
