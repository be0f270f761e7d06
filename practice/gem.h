#pragma once
// How a tile looks: a cut gem of its kind's colour. A bright band on the top and left
// edges and a dark one on the bottom and right frame four facets around a flat table.
// The table holds exactly the tile's colour, wide enough around every point where the
// helper samples; no shade of any gem ever uses a kind's colour.

#include <array>
#include <cstdint>

#include "layout.h"

namespace practice {

// The outer band's width and the flat table's bounds in tile coordinates (0 to 43).
// The table is set higher than the middle: with a tall caption the helper samples a few
// pixels below the tile's top, and the table must still hold that point with room to spare.
constexpr int kGemBand = 2;
constexpr int kGemFlatLeft = 6;
constexpr int kGemFlatTop = 3;
constexpr int kGemFlatRight = kTileSize - 6;   // exclusive
constexpr int kGemFlatBottom = kTileSize - 7;  // exclusive
// Pixels cut off each corner of the table, counted along the diagonal.
constexpr int kGemFlatCut = 4;

enum class GemRegion : std::uint8_t {
    kFlat,
    kBandLight,
    kBandDark,
    kFacetTop,
    kFacetLeft,
    kFacetRight,
    kFacetBottom,
};
constexpr int kGemRegions = 7;

// Which region of the gem the tile pixel (x, y) belongs to; 0 <= x, y < kTileSize.
GemRegion GemRegionAt(int x, int y);
// Every tile pixel's region, row by row.
const std::array<GemRegion, kTileSize * kTileSize>& GemRegionMap();
// The colour of a region of a gem whose table is `colour`.
std::uint32_t GemRegionColour(GemRegion region, std::uint32_t colour);
// The colour of tile pixel (x, y) of a gem whose table is `colour`.
std::uint32_t GemShade(std::uint32_t colour, int x, int y);

// Whether the colour is one of the kinds' table colours.
bool IsTileColour(std::uint32_t colour);
// The colour itself, or when it is a kind's colour, a neighbour one step away that is not:
// for everything drawn that is not a tile's table.
std::uint32_t AvoidTileColours(std::uint32_t colour);

}  // namespace practice
