#pragma once
// Sub-pixel pictures (--subpixel): a real game draws its anti-aliased tile pictures at
// fractions of a pixel, so a kind looks a little different from cell to cell. Here each
// cell, drawn from the seed, moves each edge of the flat area around its sample point by a
// pixel or not, and in about half the cells one ordinary kind shows its colour one unit of
// blue off. The look belongs to the cell, not to the tile, and never changes with time: a
// tile takes the look of the cell whose block holds its centre.

#include <array>
#include <cstdint>
#include <vector>

#include "animation.h"
#include "board.h"
#include "layout.h"
#include "tile_look.h"

namespace practice {

// How a tile's flat area is drawn where the tile stands.
struct TableLook {
    EdgeMoves edges;
    std::uint32_t colour = 0;  // what the flat area shows (COLORREF)
};

enum class Side { kLeft, kTop, kRight, kBottom };

// How far the style lets an edge move that the seed moved `by` pixels (0 to 2), outwards
// or inwards. Every style keeps the sample point inside its flat area: a gem's table moves
// either way but its top edge only out, by at most the top facet's pixel (it holds the
// sample point with 4 px to spare under the tallest caption); a flat face only shrinks (it
// already fills the tile); a picture's patch only grows (it has a pixel to spare).
int StyleMove(TileStyle style, Side side, int by, bool outwards);

// How far a flat tile's pixel (x, y), from its top-left corner, blends into the board's
// colour where the face's edges are moved in: 0 on the face, more towards the tile's edge,
// as an edge drawn part of a pixel in would show.
double FlatEdgeFade(int x, int y, int size, const EdgeMoves& edges);

class SubpixelLook {
  public:
    // The variant kind is one of the `kinds` ordinary ones.
    SubpixelLook(std::uint64_t seed, int kinds, TileStyle style);

    const EdgeMoves& Edges(Cell cell) const { return edges_[static_cast<size_t>(Index(cell))]; }
    // Whether a tile of the variant kind shows the variant colour in the cell.
    bool ShowsVariant(Cell cell) const { return variant_.test(Index(cell)); }
    std::int8_t VariantKind() const { return kind_; }
    // The cells that show the variant, row by row.
    std::vector<Cell> VariantCells() const;
    // The tile drawn where it stands: the edges of the cell holding its centre, and the
    // variant colour for a settled tile of the variant kind in a cell that shows it. A tile
    // whose centre lies off the board (dropping in) keeps its look.
    TableLook For(const TileSprite& tile, Frame frame) const;

  private:
    std::array<EdgeMoves, kCellCount> edges_{};
    CellMask variant_;
    std::int8_t kind_ = 0;
};

}  // namespace practice
