#pragma once
// Effects that change tiles themselves while the board is at rest: the hint's pulse, the
// hover effects and the slow colour drift. Unlike decoration they may recolour a tile's
// table (that is their point), but only of the tile they are for, and they never take a
// table colour of their own.

#include <cstdint>
#include <optional>
#include <vector>

#include "animation.h"
#include "board.h"
#include "decoration.h"
#include "layout.h"
#include "tile_face.h"
#include "tile_look.h"

namespace practice {

// How far the hinted tiles are lit hintMs after the hint started.
Tint HintTint(std::uint64_t hintMs);
// How far the hovered tile is lit ms after the pointer came to it.
Tint GlowTint(std::uint64_t ms);
// How many pixels the hovered tile has grown on every side ms after the pointer came to it.
int GrowPixels(std::uint64_t ms);
// The frame around the hovered tile, kept away from every sample point.
std::vector<ColourRect> HoverFrame(Cell cell, Frame frame, const TileLook& look);

// Lights or shifts the tile's face; its colour follows.
void ApplyTint(TileSprite& tile, const Tint& tint);
// The cell's tile grown by `by` pixels on every side, shown only inside the board and, on
// any side where it would reach another cell's keep-out square, no further than the tile.
TileSprite Grown(const TileSprite& tile, Cell cell, Frame frame, int by);

// The tile whose colour drifts and how far, ms after the game started; none between drifts
// and when the board came to rest (at restMs) after the drift's slot began.
struct DriftNow {
    Cell cell;
    Tint tint;
};
std::optional<DriftNow> DriftAt(std::uint64_t seed, std::uint64_t ms, std::uint64_t restMs);

}  // namespace practice
