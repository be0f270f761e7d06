#pragma once
// Pictures of a game board on the fake screen, drawn as games draw them: gem-like tiles
// (a light edge, a shaded ring, a flat centre in the kind's colour) on a dark board, and
// the idle decoration and the motion that real games show. For a game window at the
// origin; each tile's sample point lies 2 px left of and 11 px above its centre, where
// the practice game's lies under Wine.

#include <cstdint>

#include "desktop/desktop.h"

namespace tile_pictures {

// How tiles are drawn: gems with a flat centre (the default), flat squares of one colour
// over their whole 40 x 40 face with 8 px gaps, flat squares touching each other (both
// centred on the sample point), and pictures with only a 3 x 3 flat patch at the sample
// point.
enum class TileStyle { Gem, Flat, FlatTouching, Picture };
// The style of every tile painted from here on, until the next call.
void SetTileStyle(TileStyle style);

// The flat centre of a tile reaches this far from its sample point at rest.
inline constexpr std::int32_t RestReachUp = 5;
inline constexpr std::int32_t RestReachDown = 26;
inline constexpr std::int32_t RestReachLeft = 14;
inline constexpr std::int32_t RestReachRight = 17;

// The colour of the kind a settled board shows at cell n (1..64): five kinds, no line.
ColourValue KindAt(int cell);
// A colour of no kind on the board.
inline constexpr ColourValue NewColour = 0x7799BB;

// The settled board: every cell's tile of KindAt(cell), the board's background between.
void PaintSettledBoard();
// Cell n's tile in the colour, dx, dy pixels off its place, cut to the board's area;
// what its place showed before is cleared first.
void PaintTile(int cell, ColourValue colour, std::int32_t dx = 0, std::int32_t dy = 0);
// Cell n's place empty, showing the board's background, as a cleared tile leaves it.
void PaintHole(int cell);
// Cell n's tile grown by the pixels on every side, as a hover effect grows it in place.
void PaintGrownTile(int cell, ColourValue colour, std::int32_t grow);
// The colour a fraction (0 to 1) of the way from the kind's to the board's background.
ColourValue Faded(ColourValue colour, double amount);

// Idle decoration.
void PaintGlintOverCorner(int cell);  // a bright band across the tile's top-left corner
// A bright band across the tile's whole width, its lowest row `reach` rows below the tile's
// top, never lower than 12 px above the tile's centre (1 px above the sample point).
void PaintGlintAcrossTop(int cell, std::int32_t reach);
void PaintSparkle(int cell, std::int32_t dx, std::int32_t dy);  // from the tile's centre
void PaintParticleInGapRightOf(int cell);
void PaintHoverFrame(int cell);     // a frame around the tile, in the gaps
void PaintSelectionMark(int cell);  // a ring just inside the tile's edge

}  // namespace tile_pictures
