#include "lock_look.h"

#include <utility>

#include "palette.h"

namespace practice {
namespace {

// Each clamp is two bars along the tile's edges meeting at its corner, far enough from
// the middle to leave the tile's face to be seen.
constexpr int kClampArm = 12;
constexpr int kClampBar = 3;
constexpr int kRivetInset = 1;
constexpr int kRivetSize = 2;
// Which way a corner's bars run: from the left or top edge, or from the right or bottom.
constexpr int kFromLowEdge = 1;
constexpr int kFromHighEdge = -1;
constexpr std::uint32_t kClampColour = Colour(0xB4, 0xBC, 0xC8);
constexpr std::uint32_t kRivetColour = Colour(0x2C, 0x30, 0x3C);

// Pieces of the rectangle on either side of the line x = at (or y = at, across).
void CutAcross(const ColourRect& piece, int at, bool vertical, std::vector<ColourRect>& out) {
    const Rect& r = piece.rect;
    const int low = vertical ? r.left : r.top;
    const int high = vertical ? r.right : r.bottom;
    if (at < low || at >= high) {
        out.push_back(piece);
        return;
    }
    const auto keep = [&](int from, int to) {
        if (from >= to) return;
        out.push_back({vertical ? Rect{from, r.top, to, r.bottom} : Rect{r.left, from, r.right, to},
                       piece.colour});
    };
    keep(low, at);
    keep(at + 1, high);
}

void AddClamps(const Rect& tile, std::vector<ColourRect>& out) {
    // Each corner, and which way its bars run from it.
    struct Corner {
        int x;
        int y;
        int alongX;
        int alongY;
    };
    const Corner corners[] = {{tile.left, tile.top, kFromLowEdge, kFromLowEdge},
                              {tile.right, tile.top, kFromHighEdge, kFromLowEdge},
                              {tile.left, tile.bottom, kFromLowEdge, kFromHighEdge},
                              {tile.right, tile.bottom, kFromHighEdge, kFromHighEdge}};
    // A span from an edge inwards.
    const auto span = [](int edge, int along, int length, int inset = 0) {
        return along == kFromLowEdge ? std::pair{edge + inset, edge + inset + length}
                                     : std::pair{edge - inset - length, edge - inset};
    };
    for (const Corner& c : corners) {
        const auto [armX0, armX1] = span(c.x, c.alongX, kClampArm);
        const auto [armY0, armY1] = span(c.y, c.alongY, kClampArm);
        const auto [barX0, barX1] = span(c.x, c.alongX, kClampBar);
        const auto [barY0, barY1] = span(c.y, c.alongY, kClampBar);
        const auto [rivetX0, rivetX1] = span(c.x, c.alongX, kRivetSize, kRivetInset);
        const auto [rivetY0, rivetY1] = span(c.y, c.alongY, kRivetSize, kRivetInset);
        out.push_back({{armX0, barY0, armX1, barY1}, kClampColour});
        out.push_back({{barX0, armY0, barX1, armY1}, kClampColour});
        out.push_back({{rivetX0, rivetY0, rivetX1, rivetY1}, kRivetColour});
    }
}

}  // namespace

std::vector<ColourRect> LockClamps(const CellMask& locked, Frame frame, const TileLook& look) {
    std::vector<ColourRect> clamps;
    for (int i = 0; i < kCellCount; ++i) {
        if (locked.test(i)) {
            AddClamps(TileRect({i / kBoardSize, i % kBoardSize}, frame, look), clamps);
        }
    }
    return KeptOut(KeptOffSampleLines(clamps, frame), frame);
}

std::vector<ColourRect> KeptOffSampleLines(const std::vector<ColourRect>& rects, Frame frame) {
    std::vector<ColourRect> pieces = rects;
    for (int line = 0; line < kBoardSize; ++line) {
        // The cell on the diagonal lies on both the row and the column of that number.
        const Point sample = SamplePointInClient({line, line}, frame);
        for (const bool vertical : {true, false}) {
            std::vector<ColourRect> cut;
            for (const ColourRect& piece : pieces) {
                CutAcross(piece, vertical ? sample.x : sample.y, vertical, cut);
            }
            pieces = std::move(cut);
        }
    }
    return pieces;
}

}  // namespace practice
