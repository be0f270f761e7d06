#include "tile_effects.h"

#include <algorithm>
#include <cmath>

#include "idle_maths.h"
#include "palette.h"

namespace practice {
namespace {

// The hint brightens its tiles towards white and back.
constexpr std::uint64_t kHintPeriodMs = 1000;
constexpr double kHintWhiteness = 0.55;

// The hovered tile pulses a little faster than the hint, so the two are told apart.
constexpr std::uint64_t kGlowPeriodMs = 800;
constexpr double kGlowWhiteness = 0.45;
constexpr std::uint64_t kGrowPeriodMs = 800;
constexpr int kGrowMost = 3;

// A frame in the gap around the hovered tile, reaching a pixel over the tile's edge.
constexpr int kFrameOutside = 2;
constexpr int kFrameWidth = 3;
constexpr std::uint32_t kFrameColour = Colour(0xFF, 0xE6, 0x80);

// One tile drifts in each slot: away and back over kDriftMs, then still until the next.
constexpr std::uint64_t kDriftSlotMs = 2400;
constexpr std::uint64_t kDriftMs = 1800;
constexpr int kDriftMinShift = 14;  // per channel, at the drift's furthest
constexpr int kDriftShifts = 20;
constexpr std::uint64_t kDriftSalt = 0x4472696674ULL;
enum DriftChoice : std::uint64_t { kDriftCell, kDriftRed, kDriftGreen, kDriftBlue, kDriftSign };
constexpr int kSigns = 2;

int Shift(std::uint64_t seed, std::uint64_t slot, DriftChoice channel, double amount) {
    const int size = kDriftMinShift + IdleChoice(seed, {kDriftSalt, slot, channel}, kDriftShifts);
    const bool down = IdleChoice(seed, {kDriftSalt, slot, channel, kDriftSign}, kSigns) != 0;
    return static_cast<int>(std::lround((down ? -size : size) * amount));
}

}  // namespace

Tint HintTint(std::uint64_t hintMs) {
    return {kHintWhiteness * Triangle(hintMs, kHintPeriodMs), 0, 0, 0};
}

Tint GlowTint(std::uint64_t ms) { return {kGlowWhiteness * Triangle(ms, kGlowPeriodMs), 0, 0, 0}; }

int GrowPixels(std::uint64_t ms) {
    return static_cast<int>(std::lround(kGrowMost * Triangle(ms, kGrowPeriodMs)));
}

std::vector<ColourRect> HoverFrame(Cell cell, Frame frame, const TileLook& look) {
    const Rect tile = TileRect(cell, frame, look);
    const Rect around{tile.left - kFrameOutside, tile.top - kFrameOutside,
                      tile.right + kFrameOutside, tile.bottom + kFrameOutside};
    const Rect board = BoardRect(frame);
    std::vector<ColourRect> sides;
    for (const Rect& side : Ring(around, kFrameWidth)) {
        const Rect shown = Intersection(side, board);
        if (!shown.Empty()) sides.push_back({shown, kFrameColour});
    }
    return KeptOut(sides, frame);
}

void ApplyTint(TileSprite& tile, const Tint& tint) {
    TileFace face = tile.face.value_or(TileFace{tile.colour, tile.colour, 0, {}});
    face.tint = Combined(face.tint, tint);
    tile.colour = FaceColour(face);
    tile.face = face;
}

TileSprite Grown(const TileSprite& tile, Cell cell, Frame frame, int by) {
    TileSprite grown = tile;
    const Rect& r = tile.rect;
    grown.rect = {r.left - by, r.top - by, r.right + by, r.bottom + by};
    Rect shown = Intersection(grown.rect, BoardRect(frame));
    for (int i = 0; i < kCellCount; ++i) {
        const Cell other{i / kBoardSize, i % kBoardSize};
        if (other == cell) continue;
        const Rect square = KeepOutSquare(other, frame);
        if (Intersection(shown, square).Empty()) continue;
        // Cut back the side facing the other cell's sample point, which lies off the tile.
        const Point p = SamplePointInClient(other, frame);
        if (p.y >= r.bottom) {
            shown.bottom = std::min(shown.bottom, std::max(r.bottom, square.top));
        } else if (p.y < r.top) {
            shown.top = std::max(shown.top, std::min(r.top, square.bottom));
        } else if (p.x >= r.right) {
            shown.right = std::min(shown.right, std::max(r.right, square.left));
        } else {
            shown.left = std::max(shown.left, std::min(r.left, square.right));
        }
    }
    grown.shown = shown;
    return grown;
}

std::optional<DriftNow> DriftAt(std::uint64_t seed, std::uint64_t ms, std::uint64_t restMs) {
    const std::uint64_t slot = ms / kDriftSlotMs;
    const std::uint64_t slotStart = slot * kDriftSlotMs;
    const std::uint64_t t = ms - slotStart;
    // A drift starts only on a board already at rest, so it never jumps in halfway.
    if (t >= kDriftMs || slotStart < restMs) return std::nullopt;
    const int index = IdleChoice(seed, {kDriftSalt, slot, kDriftCell}, kCellCount);
    const double amount = Triangle(t, kDriftMs);
    DriftNow drift;
    drift.cell = {index / kBoardSize, index % kBoardSize};
    drift.tint = {0, Shift(seed, slot, kDriftRed, amount), Shift(seed, slot, kDriftGreen, amount),
                  Shift(seed, slot, kDriftBlue, amount)};
    return drift;
}

}  // namespace practice
