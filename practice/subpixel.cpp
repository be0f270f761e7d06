#include "subpixel.h"

#include <algorithm>

#include "gem.h"
#include "idle_maths.h"
#include "palette.h"
#include "tile_colours.h"

namespace practice {
namespace {

// Keeps the cells' draws apart from every other use of the seed.
constexpr std::uint64_t kSubpixelSalt = 0x5375627069786CULL;
enum Choice : std::uint64_t { kEdgeBy, kEdgeOutwards, kVariantCell, kVariantKind };
// Each edge stays put in half the cells and moves one pixel in the other half, so a kind's
// reach differs by up to two pixels between cells, as pictures drawn at fractions of a
// pixel show it.
constexpr int kSigns = 2;
constexpr int kOnePixel = 1;
constexpr Side kSides[] = {Side::kLeft, Side::kTop, Side::kRight, Side::kBottom};
// A gem's table may grow up over its one-pixel top facet, never into the band.
constexpr int kGemTopGrowth = kGemFlatTop - kGemBand;

std::uint64_t Word(int value) { return static_cast<std::uint64_t>(value); }

int& EdgeOf(EdgeMoves& edges, Side side) {
    switch (side) {
        case Side::kLeft:
            return edges.left;
        case Side::kTop:
            return edges.top;
        case Side::kRight:
            return edges.right;
        case Side::kBottom:
            return edges.bottom;
    }
    return edges.left;
}

int DrawnPixels(std::uint64_t seed, int cell, Side side) {
    const bool moved =
        IdleChoice(seed, {kSubpixelSalt, Word(cell), Word(static_cast<int>(side)), kEdgeBy},
                   kSigns) == 0;
    return moved ? kOnePixel : 0;
}

bool DrawnOutwards(std::uint64_t seed, int cell, Side side) {
    return IdleChoice(seed,
                      {kSubpixelSalt, Word(cell), Word(static_cast<int>(side)), kEdgeOutwards},
                      kSigns) == 0;
}

// How far a pixel `depth` pixels in from an edge moved in by `by` blends out: an edge
// moved in by one shows half, by two a third and two thirds.
double EdgeFade(int depth, int by) {
    if (by <= 0 || depth >= by) return 0;
    return static_cast<double>(by - depth) / (by + 1);
}

}  // namespace

int StyleMove(TileStyle style, Side side, int by, bool outwards) {
    switch (style) {
        case TileStyle::kGem:
            if (side == Side::kTop) return std::min(by, kGemTopGrowth);
            return outwards ? by : -by;
        case TileStyle::kFlat:
            return -by;
        case TileStyle::kPicture:
            return by;
    }
    return 0;
}

double FlatEdgeFade(int x, int y, int size, const EdgeMoves& edges) {
    const int last = size - 1;
    return std::max({EdgeFade(x, -edges.left), EdgeFade(y, -edges.top),
                     EdgeFade(last - x, -edges.right), EdgeFade(last - y, -edges.bottom)});
}

SubpixelLook::SubpixelLook(std::uint64_t seed, int kinds, TileStyle style)
    : kind_(static_cast<std::int8_t>(IdleChoice(seed, {kSubpixelSalt, kVariantKind}, kinds))) {
    for (int i = 0; i < kCellCount; ++i) {
        for (const Side side : kSides) {
            EdgeOf(edges_[static_cast<size_t>(i)], side) =
                StyleMove(style, side, DrawnPixels(seed, i, side), DrawnOutwards(seed, i, side));
        }
        variant_.set(static_cast<size_t>(i),
                     IdleChoice(seed, {kSubpixelSalt, Word(i), kVariantCell}, kSigns) == 0);
    }
}

std::vector<Cell> SubpixelLook::VariantCells() const {
    std::vector<Cell> cells;
    for (int i = 0; i < kCellCount; ++i) {
        if (variant_.test(static_cast<size_t>(i)))
            cells.push_back({i / kBoardSize, i % kBoardSize});
    }
    return cells;
}

TableLook SubpixelLook::For(const TileSprite& tile, Frame frame) const {
    const Point centre{(tile.rect.left + tile.rect.right) / 2,
                       (tile.rect.top + tile.rect.bottom) / 2};
    const std::optional<Cell> cell = CellAt(centre, frame);
    if (!cell) return {{}, tile.colour};
    const bool variant =
        tile.colour == kTileColours[static_cast<size_t>(kind_)] && ShowsVariant(*cell);
    return {Edges(*cell), variant ? SubpixelVariant(tile.colour) : tile.colour};
}

}  // namespace practice
