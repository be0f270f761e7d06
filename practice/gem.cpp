#include "gem.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <tuple>

#include "animation.h"

namespace practice {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
// How far each region is moved towards white (lit) or black (shaded).
constexpr double kBandLightAmount = 0.6;
constexpr double kFacetTopAmount = 0.45;
constexpr double kFacetLeftAmount = 0.28;
constexpr double kFacetRightAmount = 0.28;
constexpr double kFacetBottomAmount = 0.42;
constexpr double kBandDarkAmount = 0.6;

// Facet widths between the band and the table, side by side, the same for every size.
constexpr int kTopWidth = kGemFlatTop - kGemBand;
constexpr int kLeftWidth = kGemFlatLeft - kGemBand;
constexpr int kRightWidth = kGemFlatRightInset - kGemBand;
constexpr int kBottomWidth = kGemFlatBottomInset - kGemBand;
static_assert(kTopWidth > 0 && kLeftWidth > 0 && kRightWidth > 0 && kBottomWidth > 0);

struct Reach {
    int depth;  // pixels outside the table on this side (zero or less inside it)
    int width;  // the facet's width on this side
    GemRegion region;
};

// a.depth / a.width > b.depth / b.width, without division.
bool Deeper(const Reach& a, const Reach& b) { return a.depth * b.width > b.depth * a.width; }

// The table's bounds in tile coordinates, right and bottom exclusive.
struct TableBounds {
    int left;
    int top;
    int right;
    int bottom;
};

bool InCutTable(int x, int y, const TableBounds& t) {
    if (x < t.left || x >= t.right || y < t.top || y >= t.bottom) return false;
    const int dx = std::min(x - t.left, t.right - 1 - x);
    const int dy = std::min(y - t.top, t.bottom - 1 - y);
    return dx + dy >= kGemFlatCut;
}

}  // namespace

GemRegion GemRegionAt(int x, int y, int size, const EdgeMoves& table) {
    const int last = size - 1;
    const TableBounds flat{kGemFlatLeft - table.left, kGemFlatTop - table.top,
                           size - kGemFlatRightInset + table.right,
                           size - kGemFlatBottomInset + table.bottom};
    const int toLit = std::min(x, y);
    const int toShaded = std::min(last - x, last - y);
    if (std::min(toLit, toShaded) < kGemBand) {
        // Where a lit and a shaded edge meet, the diagonal splits them.
        if (toLit != toShaded)
            return toLit < toShaded ? GemRegion::kBandLight : GemRegion::kBandDark;
        return x + y < last ? GemRegion::kBandLight : GemRegion::kBandDark;
    }
    if (InCutTable(x, y, flat)) return GemRegion::kFlat;
    // The facet whose side the pixel lies furthest out on, relative to the facet's width,
    // so facets meet on the diagonals from the table's corners to the band's; ties go
    // to the lit side.
    const std::array<Reach, 4> sides = {{
        {flat.top - y, kTopWidth, GemRegion::kFacetTop},
        {flat.left - x, kLeftWidth, GemRegion::kFacetLeft},
        {x - (flat.right - 1), kRightWidth, GemRegion::kFacetRight},
        {y - (flat.bottom - 1), kBottomWidth, GemRegion::kFacetBottom},
    }};
    const Reach* best = &sides[0];
    for (const Reach& side : sides) {
        if (Deeper(side, *best)) best = &side;
    }
    return best->region;
}

const std::vector<GemRegion>& GemRegionMap(int size, const EdgeMoves& table) {
    // Worked out once per size and table; the game draws from one thread.
    using Key = std::tuple<int, int, int, int, int>;
    static std::map<Key, std::unique_ptr<std::vector<GemRegion>>> maps;
    const int s = std::clamp(size, kMinGemSize, kMaxGemSize);
    std::unique_ptr<std::vector<GemRegion>>& map =
        maps[Key{s, table.left, table.top, table.right, table.bottom}];
    if (!map) {
        map = std::make_unique<std::vector<GemRegion>>(static_cast<size_t>(s) * s);
        for (int y = 0; y < s; ++y) {
            for (int x = 0; x < s; ++x)
                (*map)[static_cast<size_t>(y) * s + x] = GemRegionAt(x, y, s, table);
        }
    }
    return *map;
}

std::uint32_t GemRegionColour(GemRegion region, std::uint32_t colour) {
    switch (region) {
        case GemRegion::kFlat:
            return colour;
        case GemRegion::kBandLight:
            return AvoidTileColours(BlendColour(colour, kWhite, kBandLightAmount));
        case GemRegion::kFacetTop:
            return AvoidTileColours(BlendColour(colour, kWhite, kFacetTopAmount));
        case GemRegion::kFacetLeft:
            return AvoidTileColours(BlendColour(colour, kWhite, kFacetLeftAmount));
        case GemRegion::kFacetRight:
            return AvoidTileColours(BlendColour(colour, kBlack, kFacetRightAmount));
        case GemRegion::kFacetBottom:
            return AvoidTileColours(BlendColour(colour, kBlack, kFacetBottomAmount));
        case GemRegion::kBandDark:
            return AvoidTileColours(BlendColour(colour, kBlack, kBandDarkAmount));
    }
    return colour;
}

std::uint32_t GemShade(std::uint32_t colour, int x, int y) {
    return GemRegionColour(GemRegionAt(x, y), colour);
}

}  // namespace practice
