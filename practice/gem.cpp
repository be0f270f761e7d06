#include "gem.h"

#include <algorithm>

#include "animation.h"
#include "palette.h"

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
constexpr int kLast = kTileSize - 1;
// Steps tried, in order, to move a colour off the kinds' colours: one in one channel. Kinds'
// colours lie far apart, so the first step always lands on a free colour.
constexpr std::array<std::uint32_t, 3> kSteps = {0x010000, 0x000100, 0x000001};
constexpr std::uint32_t kChannelMax = 0xFF;

// Facet widths between the band and the table, side by side.
constexpr int kTopWidth = kGemFlatTop - kGemBand;
constexpr int kLeftWidth = kGemFlatLeft - kGemBand;
constexpr int kRightWidth = kTileSize - kGemBand - kGemFlatRight;
constexpr int kBottomWidth = kTileSize - kGemBand - kGemFlatBottom;
static_assert(kTopWidth > 0 && kLeftWidth > 0 && kRightWidth > 0 && kBottomWidth > 0);

struct Reach {
    int depth;  // pixels outside the table on this side (zero or less inside it)
    int width;  // the facet's width on this side
    GemRegion region;
};

// a.depth / a.width > b.depth / b.width, without division.
bool Deeper(const Reach& a, const Reach& b) { return a.depth * b.width > b.depth * a.width; }

bool InCutTable(int x, int y) {
    if (x < kGemFlatLeft || x >= kGemFlatRight || y < kGemFlatTop || y >= kGemFlatBottom) {
        return false;
    }
    const int dx = std::min(x - kGemFlatLeft, kGemFlatRight - 1 - x);
    const int dy = std::min(y - kGemFlatTop, kGemFlatBottom - 1 - y);
    return dx + dy >= kGemFlatCut;
}

}  // namespace

GemRegion GemRegionAt(int x, int y) {
    const int toLit = std::min(x, y);
    const int toShaded = std::min(kLast - x, kLast - y);
    if (std::min(toLit, toShaded) < kGemBand) {
        // Where a lit and a shaded edge meet, the diagonal splits them.
        if (toLit != toShaded)
            return toLit < toShaded ? GemRegion::kBandLight : GemRegion::kBandDark;
        return x + y < kLast ? GemRegion::kBandLight : GemRegion::kBandDark;
    }
    if (InCutTable(x, y)) return GemRegion::kFlat;
    // The facet whose side the pixel lies furthest out on, relative to the facet's width,
    // so facets meet on the diagonals from the table's corners to the band's; ties go
    // to the lit side.
    const std::array<Reach, 4> sides = {{
        {kGemFlatTop - y, kTopWidth, GemRegion::kFacetTop},
        {kGemFlatLeft - x, kLeftWidth, GemRegion::kFacetLeft},
        {x - (kGemFlatRight - 1), kRightWidth, GemRegion::kFacetRight},
        {y - (kGemFlatBottom - 1), kBottomWidth, GemRegion::kFacetBottom},
    }};
    const Reach* best = &sides[0];
    for (const Reach& side : sides) {
        if (Deeper(side, *best)) best = &side;
    }
    return best->region;
}

const std::array<GemRegion, kTileSize * kTileSize>& GemRegionMap() {
    static const std::array<GemRegion, kTileSize* kTileSize> map = [] {
        std::array<GemRegion, kTileSize * kTileSize> regions{};
        for (int y = 0; y < kTileSize; ++y) {
            for (int x = 0; x < kTileSize; ++x) regions[y * kTileSize + x] = GemRegionAt(x, y);
        }
        return regions;
    }();
    return map;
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

bool IsTileColour(std::uint32_t colour) {
    return std::find(kTileColours.begin(), kTileColours.end(), colour) != kTileColours.end();
}

std::uint32_t AvoidTileColours(std::uint32_t colour) {
    std::uint32_t stepped = colour;
    for (const std::uint32_t step : kSteps) {
        if (!IsTileColour(stepped)) break;
        // Down one where the channel has room, else up one.
        stepped = (colour & (step * kChannelMax)) != 0 ? colour - step : colour + step;
    }
    return stepped;
}

}  // namespace practice
