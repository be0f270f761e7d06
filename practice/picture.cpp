#include "picture.h"

#include <algorithm>
#include <array>

#include "gem.h"
#include "palette.h"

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
    std::array<std::uint32_t, kGemRegions> shades{};
    for (int region = 0; region < kGemRegions; ++region) {
        shades[region] = GemRegionColour(static_cast<GemRegion>(region), colour);
    }
    const auto& regions = GemRegionMap();
    const Rect r = Intersection(Intersection(tile, shown), area_);
    if (r.Empty()) return;
    for (int y = r.top; y < r.bottom; ++y) {
        std::uint32_t* row = &pixels_[static_cast<size_t>(y - area_.top) * width_];
        const GemRegion* regionRow = &regions[static_cast<size_t>(y - tile.top) * kTileSize];
        for (int x = r.left; x < r.right; ++x) {
            row[x - area_.left] = shades[static_cast<int>(regionRow[x - tile.left])];
        }
    }
}

void DrawBoard(Canvas& canvas, const BoardPicture& picture, Frame frame) {
    canvas.Fill(BoardRect(frame), kBoardFrameColour);
    for (const ColourRect& spot : picture.under) canvas.Fill(spot.rect, spot.colour);
    for (const TileSprite& tile : picture.tiles) canvas.DrawGem(tile.rect, tile.shown, tile.colour);
    if (picture.plainSelection) {
        for (const Rect& side : Ring(TileRect(*picture.plainSelection, frame), kSelectionWidth)) {
            canvas.Fill(side, kSelectionColour);
        }
    }
    for (const ColourRect& spot : picture.over) canvas.Fill(spot.rect, spot.colour);
}

}  // namespace practice
