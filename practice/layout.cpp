#include "layout.h"

#include <algorithm>

namespace practice {
namespace {

// Frames wider than this could not fit both points in one tile; larger ones are clamped.
constexpr int kMaxFrame = kTileSize - 2;
// Space around the two ready points inside the button.
constexpr int kButtonMarginX = 40;
constexpr int kButtonMarginY = 30;
constexpr int kGap = kCellPitch - kTileSize;

Frame Clamped(Frame frame) {
    return {std::clamp(frame.x, 0, kMaxFrame), std::clamp(frame.y, 0, kMaxFrame)};
}

}  // namespace

Rect Intersection(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

Point SamplePointInClient(Cell cell, Frame frame) {
    const Point click = ClickPoint(cell);
    return {click.x - frame.x, click.y - frame.y};
}

Point ClickPoint(Cell cell) {
    return {kFirstCellX + kCellPitch * cell.column, kFirstCellY + kCellPitch * cell.row};
}

Rect TileRect(Cell cell, Frame frame) { return TileRect(cell, frame, TileLook{}); }

Rect TileRect(Cell cell, Frame frame, const TileLook& look) {
    // Centre the tile between the sample point and the click point.
    const Frame f = Clamped(frame);
    const Point click = ClickPoint(cell);
    const int centreX = click.x - f.x / 2;
    const int centreY = click.y - f.y / 2;
    const int half = look.size / 2;
    // The gem's table starts a fixed distance below its top; a small gem centred lower would
    // lose the sample point above its table.
    const int lift =
        look.style == TileStyle::kGem && look.size < kTileSize ? kTileSize / 2 - half : 0;
    const int left = centreX - half;
    const int top = centreY - half - lift;
    return {left, top, left + look.size, top + look.size};
}

Point SampleOffsetInTile(Frame frame, const TileLook& look) {
    const Point sample = SamplePointInClient({0, 0}, frame);
    const Rect tile = TileRect({0, 0}, frame, look);
    return {sample.x - tile.left, sample.y - tile.top};
}

std::optional<Cell> CellAt(Point client, Frame frame) {
    for (int r = 0; r < kBoardSize; ++r) {
        for (int c = 0; c < kBoardSize; ++c) {
            const Rect tile = TileRect({r, c}, frame);
            // Gaps are split evenly between neighbours: left/top take the extra pixel.
            const Rect block{tile.left - kGap / 2, tile.top - kGap / 2,
                             tile.right + kGap - kGap / 2, tile.bottom + kGap - kGap / 2};
            if (block.Contains(client)) return Cell{r, c};
        }
    }
    return std::nullopt;
}

Rect ReadyButtonRect(Frame frame) {
    const Frame f = Clamped(frame);
    const Point probe{kReadyProbeX - f.x, kReadyProbeY - f.y};
    return {std::min(probe.x, kReadyClickX) - kButtonMarginX,
            std::min(probe.y, kReadyClickY) - kButtonMarginY,
            std::max(probe.x, kReadyClickX) + kButtonMarginX + 1,
            std::max(probe.y, kReadyClickY) + kButtonMarginY + 1};
}

Rect BoardRect(Frame frame) {
    const Rect first = TileRect({0, 0}, frame);
    const Rect last = TileRect({kBoardSize - 1, kBoardSize - 1}, frame);
    return {first.left - kGap, first.top - kGap, last.right + kGap, last.bottom + kGap};
}

}  // namespace practice
