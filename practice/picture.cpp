#include "picture.h"

#include <algorithm>
#include <array>

#include "gem.h"
#include "palette.h"
#include "tile_colours.h"

namespace practice {
namespace {

// The still selection ring, as the game has always drawn it.
constexpr int kSelectionWidth = 3;

}  // namespace

Canvas::Canvas(Rect area) { Cover(area); }

void Canvas::Cover(Rect area) {
    area_ = area;
    width_ = std::max(0, area.right - area.left);
    pixels_.resize(static_cast<size_t>(width_) * std::max(0, area.bottom - area.top));
}

std::uint32_t Canvas::At(Point p) const {
    return pixels_[static_cast<size_t>(p.y - area_.top) * width_ + (p.x - area_.left)];
}

void Canvas::Fill(const Rect& rect, std::uint32_t colour) {
    const Rect r = Intersection(rect, area_);
    if (r.Empty()) return;
    for (int y = r.top; y < r.bottom; ++y) {
        const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y - area_.top) * width_;
        std::fill(row + (r.left - area_.left), row + (r.right - area_.left), colour);
    }
}

void Canvas::DrawGem(const Rect& tile, const Rect& shown, std::uint32_t colour) {
    DrawGem(tile, shown, colour, {{}, colour});
}

void Canvas::DrawGem(const Rect& tile, const Rect& shown, std::uint32_t colour,
                     const TableLook& table) {
    std::array<std::uint32_t, kGemRegions> shades{};
    for (int region = 0; region < kGemRegions; ++region) {
        shades[region] = GemRegionColour(static_cast<GemRegion>(region), colour);
    }
    shades[static_cast<int>(GemRegion::kFlat)] = table.colour;
    const int size = tile.right - tile.left;
    const auto& regions = GemRegionMap(size, table.edges);
    const Rect r = Intersection(Intersection(tile, shown), area_);
    if (r.Empty()) return;
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint32_t* row = &pixels_[static_cast<size_t>(y - area_.top) * width_];
        const GemRegion* regionRow = &regions[static_cast<size_t>(y - tile.top) * size];
        for (int x = r.left; x < r.right; ++x) {
            row[x - area_.left] = shades[static_cast<int>(regionRow[x - tile.left])];
        }
    }
}

void Canvas::DrawTile(const TileSprite& tile, const TileLook& look, Point sampleOffset) {
    DrawTile(tile, look, sampleOffset, {{}, tile.colour});
}

void Canvas::DrawTile(const TileSprite& tile, const TileLook& look, Point sampleOffset,
                      const TableLook& table) {
    switch (look.style) {
        case TileStyle::kGem:
            DrawGem(tile.rect, tile.shown, tile.colour, table);
            return;
        case TileStyle::kFlat:
            DrawFlat(tile, table);
            return;
        case TileStyle::kPicture: {
            const int grownBy = (tile.rect.right - tile.rect.left - look.size) / 2;
            DrawPicture(tile,
                        {tile.rect.left + grownBy + sampleOffset.x,
                         tile.rect.top + grownBy + sampleOffset.y},
                        table);
            return;
        }
    }
}

void Canvas::DrawFlat(const TileSprite& tile, const TableLook& table) {
    const Rect r = Intersection(Intersection(tile.rect, tile.shown), area_);
    if (r.Empty()) return;
    if (!table.edges.Any()) {
        Fill(r, table.colour);
        return;
    }
    // Edges moved in show the tile's colour part way to the board's, as an edge drawn at a
    // fraction of a pixel would.
    const int size = tile.rect.right - tile.rect.left;
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint32_t* row = &pixels_[static_cast<size_t>(y - area_.top) * width_];
        for (int x = r.left; x < r.right; ++x) {
            const double fade =
                FlatEdgeFade(x - tile.rect.left, y - tile.rect.top, size, table.edges);
            row[x - area_.left] =
                fade == 0 ? table.colour
                          : AvoidTileColours(BlendColour(tile.colour, kBoardFrameColour, fade));
        }
    }
}

void Canvas::DrawPicture(const TileSprite& tile, Point patch, const TableLook& table) {
    const Rect r = Intersection(Intersection(tile.rect, tile.shown), area_);
    if (r.Empty()) return;
    const TileFace face = tile.face.value_or(TileFace{tile.colour, tile.colour, 0, {}});
    const Pattern& from = patterns_.Of(face.from);
    const Pattern& to = patterns_.Of(face.to);
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint32_t* row = &pixels_[static_cast<size_t>(y - area_.top) * width_];
        const int v = y - patch.y;
        for (int x = r.left; x < r.right; ++x) {
            // The patch shows the table's colour, blended and lit as the tile's face is.
            const int u = x - patch.x;
            std::uint32_t colour = table.colour;
            if (!InPatch(u, v, table.edges)) {
                colour = tile.face
                             ? AvoidTileColours(Tinted(
                                   BlendColour(from.At(u, v), to.At(u, v), face.amount), face.tint))
                             : from.At(u, v);
            }
            row[x - area_.left] = colour;
        }
    }
}

void DrawBoard(Canvas& canvas, const BoardPicture& picture, Frame frame) {
    canvas.Fill(BoardRect(frame), kBoardFrameColour);
    for (const ColourRect& spot : picture.under) canvas.Fill(spot.rect, spot.colour);
    const Point sampleOffset = SampleOffsetInTile(frame, picture.look);
    for (const TileSprite& tile : picture.tiles) {
        canvas.DrawTile(
            tile, picture.look, sampleOffset,
            picture.subpixel ? picture.subpixel->For(tile, frame) : TableLook{{}, tile.colour});
    }
    if (picture.plainSelection) {
        for (const Rect& side :
             Ring(TileRect(*picture.plainSelection, frame, picture.look), kSelectionWidth)) {
            canvas.Fill(side, kSelectionColour);
        }
    }
    for (const ColourRect& spot : picture.over) canvas.Fill(spot.rect, spot.colour);
}

}  // namespace practice
