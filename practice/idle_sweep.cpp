#include "idle_sweep.h"

#include <algorithm>

#include "idle_maths.h"
#include "tile_colours.h"

namespace practice {
namespace {

// Keeps the sweep's draws apart from every other use of the seed.
constexpr std::uint64_t kSweepSalt = 0x5377656570ULL;

std::uint64_t Word(int value) { return static_cast<std::uint64_t>(value); }

Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

}  // namespace

std::uint64_t SweepPhaseMs(std::uint64_t seed, Cell cell) {
    return IdleHash(seed, {kSweepSalt, Word(cell.row), Word(cell.column)}) % kSweepPeriodMs;
}

std::vector<ColourRect> SweepBands(const IdleScene& scene) {
    std::vector<ColourRect> bands;
    const std::uint32_t colour = AvoidTileColours(kSweepColour);
    for (const TileSprite& tile : scene.tiles) {
        // Tiles fading, changing colour or shrinking away have no settled surface to shine on.
        if (!IsTableColour(tile.colour) || tile.rect.right - tile.rect.left != scene.look.size) {
            continue;
        }
        const std::optional<Cell> cell = CellAt(Centre(tile.rect), scene.frame);
        if (!cell) continue;
        const std::uint64_t t = (scene.ms + SweepPhaseMs(scene.seed, *cell)) % kSweepPeriodMs;
        if (t >= kSweepMs) continue;
        // The band's top moves from the tile's top edge until its bottom row reaches the
        // lowest row it may cover: the screen's sample row is what must stay clear.
        const int sampleRow = SamplePointInClient(*cell, scene.frame).y;
        const int lowest = sampleRow - kSweepClearance;
        const int travel = std::max(0, lowest + 1 - kSweepHeight - tile.rect.top);
        const int top = tile.rect.top + static_cast<int>(Word(travel) * t / (kSweepMs - 1));
        const Rect band = Intersection(
            {tile.rect.left, top, tile.rect.right, std::min(top + kSweepHeight, lowest + 1)},
            tile.shown);
        if (band.Empty()) continue;
        const std::vector<ColourRect> kept = KeptOut({{band, colour}}, scene.frame);
        bands.insert(bands.end(), kept.begin(), kept.end());
        // Its own cell's keep-out square above the sample point's row, less the clearance.
        const Rect square = KeepOutSquare(*cell, scene.frame);
        const Rect allowed = Intersection(
            band, {square.left, square.top, square.right, sampleRow - kSweepClearance + 1});
        if (!allowed.Empty()) bands.push_back({allowed, colour});
    }
    return bands;
}

}  // namespace practice
