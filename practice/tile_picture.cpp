#include "tile_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "animation.h"
#include "palette.h"
#include "tile_colours.h"

namespace practice {
namespace {

constexpr std::uint32_t kWhite = Colour(0xFF, 0xFF, 0xFF);
constexpr std::uint32_t kBlack = Colour(0, 0, 0);
constexpr std::uint32_t kCream = Colour(0xF6, 0xEE, 0xDC);
constexpr std::uint32_t kInk = Colour(0x1E, 0x20, 0x2A);
constexpr double kLightAmount = 0.4;
constexpr double kDarkAmount = 0.4;

// The tones a pattern is made of.
enum class Tone { kLight, kDark, kCream, kInk };

// Pattern sizes in pixels.
constexpr int kStripe = 3;
constexpr int kStripePeriod = 2 * kStripe;
constexpr int kRing = 3;
constexpr int kCheck = 5;
constexpr int kDiagonalPeriod = 8;
constexpr int kDiagonalWidth = kDiagonalPeriod / 2;
constexpr int kDotPeriod = 6;
constexpr int kDot = 2;
constexpr int kDiamond = 4;
constexpr int kHatchPeriod = 6;
constexpr int kZigPeriod = 8;
constexpr int kZigHalf = kZigPeriod / 2;
constexpr int kPatterns = 10;

// Remainder and quotient that keep counting the same way left of and above the centre.
int Mod(int a, int b) { return ((a % b) + b) % b; }
int Div(int a, int b) { return (a - Mod(a, b)) / b; }

Tone PatternTone(int pattern, int u, int v) {
    const auto pick = [](bool first, Tone a, Tone b) { return first ? a : b; };
    switch (pattern) {
        case 0:  // stripes across
            return pick(Mod(v, kStripePeriod) < kStripe, Tone::kLight, Tone::kDark);
        case 1:  // stripes down, each dark one edged in cream
            if (Mod(u, kStripePeriod) == kStripePeriod - 1) return Tone::kCream;
            return pick(Mod(u, kStripePeriod) < kStripe, Tone::kLight, Tone::kDark);
        case 2:  // square rings
            return pick(std::max(std::abs(u), std::abs(v)) / kRing % 2 == 0, Tone::kLight,
                        Tone::kDark);
        case 3:  // checks
            return pick(Mod(Div(u, kCheck) + Div(v, kCheck), 2) == 0, Tone::kLight, Tone::kDark);
        case 4:  // diagonal stripes
            return pick(Mod(u + v, kDiagonalPeriod) < kDiagonalWidth, Tone::kLight, Tone::kDark);
        case 5: {  // round rings
            const int radius = static_cast<int>(std::sqrt(static_cast<double>(u * u + v * v)));
            return pick(radius / kRing % 2 == 0, Tone::kCream, Tone::kDark);
        }
        case 6:  // dots
            return pick(Mod(u, kDotPeriod) < kDot && Mod(v, kDotPeriod) < kDot, Tone::kInk,
                        Tone::kLight);
        case 7:  // diamonds
            return pick((std::abs(u) + std::abs(v)) / kDiamond % 2 == 0, Tone::kLight, Tone::kDark);
        case 8:  // cross-hatch
            return pick(Mod(u, kHatchPeriod) == 0 || Mod(v, kHatchPeriod) == 0, Tone::kInk,
                        Tone::kLight);
        default:  // zigzag
            return pick(Mod(v + std::abs(Mod(u, kZigPeriod) - kZigHalf), kZigPeriod) < kZigHalf,
                        Tone::kLight, Tone::kDark);
    }
}

// The pattern of a table colour; -1 for a colour that shows plain.
int PatternOf(std::uint32_t colour) {
    const auto kind = std::find(kTileColours.begin(), kTileColours.end(), colour);
    if (kind != kTileColours.end()) return static_cast<int>(kind - kTileColours.begin());
    // Lone colours spread over the patterns by their channels.
    constexpr int kChannelBits = 8;
    if (IsLoneColour(colour)) {
        return static_cast<int>((colour ^ (colour >> kChannelBits) ^ (colour >> 2 * kChannelBits)) %
                                kPatterns);
    }
    return -1;
}

// Patterns are kept for this square around the patch, wider than any tile.
constexpr int kCachedReach = 64;
constexpr int kCachedSide = 2 * kCachedReach;

}  // namespace

bool InPatch(int u, int v, const EdgeMoves& moved) {
    return u >= -kPatchReach - moved.left && u <= kPatchReach + moved.right &&
           v >= -kPatchReach - moved.top && v <= kPatchReach + moved.bottom;
}

std::uint32_t PatternPixel(std::uint32_t colour, int u, int v) {
    const int pattern = PatternOf(colour);
    if (pattern < 0) return AvoidTileColours(colour);
    switch (PatternTone(pattern, u, v)) {
        case Tone::kLight:
            return AvoidTileColours(BlendColour(colour, kWhite, kLightAmount));
        case Tone::kDark:
            return AvoidTileColours(BlendColour(colour, kBlack, kDarkAmount));
        case Tone::kCream:
            return AvoidTileColours(kCream);
        case Tone::kInk:
            return AvoidTileColours(kInk);
    }
    return AvoidTileColours(colour);
}

Pattern::Pattern(std::uint32_t colour)
    : colour_(colour), pixels_(static_cast<size_t>(kCachedSide) * kCachedSide) {
    for (int y = 0; y < kCachedSide; ++y) {
        for (int x = 0; x < kCachedSide; ++x) {
            pixels_[static_cast<size_t>(y) * kCachedSide + x] =
                PatternPixel(colour, x - kCachedReach, y - kCachedReach);
        }
    }
}

std::uint32_t Pattern::At(int u, int v) const {
    if (u < -kCachedReach || u >= kCachedReach || v < -kCachedReach || v >= kCachedReach) {
        return PatternPixel(colour_, u, v);
    }
    return pixels_[static_cast<size_t>(v + kCachedReach) * kCachedSide + (u + kCachedReach)];
}

const Pattern& PatternCache::Of(std::uint32_t colour) {
    return patterns_.try_emplace(colour, colour).first->second;
}

}  // namespace practice
