#pragma once
// How a tile looks: a cut gem of its kind's colour. A bright band on the top and left
// edges and a dark one on the bottom and right frame four facets around a flat table.
// The table holds exactly the tile's colour, wide enough around every point where the
// helper samples; no shade of any gem ever uses a kind's colour. Gems of every size share
// the band's width and the table's insets, so a larger gem has wider facets.

#include <cstdint>
#include <vector>

#include "layout.h"
#include "tile_colours.h"
#include "tile_look.h"

namespace practice {

// The outer band's width and the flat table's bounds in tile coordinates (0 to 43 for the
// default size). The table is set higher than the middle: with a tall caption the helper
// samples a few pixels below the tile's top, and the table must still hold that point with
// room to spare.
constexpr int kGemBand = 2;
constexpr int kGemFlatLeft = 6;
constexpr int kGemFlatTop = 3;
constexpr int kGemFlatRightInset = 6;
constexpr int kGemFlatBottomInset = 7;
constexpr int kGemFlatRight = kTileSize - kGemFlatRightInset;    // exclusive
constexpr int kGemFlatBottom = kTileSize - kGemFlatBottomInset;  // exclusive
// Gems are drawn from this size (a tile shrinking away as it clears) up to kMaxGemSize (a
// tile that grows under the pointer).
constexpr int kMinGemSize = 1;
constexpr int kMaxGemSize = 64;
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

// Which region of the gem the tile pixel (x, y) belongs to; 0 <= x, y < size. A table with
// moved edges takes over the facets' pixels it grows into and gives up to them the ones it
// leaves; the facets keep their widths and the band stays as it is.
GemRegion GemRegionAt(int x, int y, int size = kTileSize, const EdgeMoves& table = {});
// Every tile pixel's region, row by row, for a gem of the size (kMinGemSize to kMaxGemSize).
const std::vector<GemRegion>& GemRegionMap(int size, const EdgeMoves& table = {});
// The colour of a region of a gem whose table is `colour`.
std::uint32_t GemRegionColour(GemRegion region, std::uint32_t colour);
// The colour of tile pixel (x, y) of a gem whose table is `colour`.
std::uint32_t GemShade(std::uint32_t colour, int x, int y);

}  // namespace practice
