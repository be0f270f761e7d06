#pragma once
// `--idle sweep`: a bright band the width of the tile sweeping down the upper part of each
// tile, each tile on its own clock, from the tile's top edge down to just above the row of
// its sample point. Like the hint it is allowed into its own cell's keep-out square, but
// only above the sample point's row, never on it or below; everywhere else it keeps out
// as all decoration does.

#include <cstdint>
#include <vector>

#include "board.h"
#include "decoration.h"
#include "palette.h"

namespace practice {

// One sweep every period on each tile's own clock, the band moving for kSweepMs of it.
constexpr std::uint64_t kSweepPeriodMs = 700;
constexpr std::uint64_t kSweepMs = 300;
constexpr int kSweepHeight = 4;
// The band's lowest row stays this far above the sample point's row.
constexpr int kSweepClearance = 2;
// A mint white no kind has.
constexpr std::uint32_t kSweepColour = Colour(0xF4, 0xFF, 0xEC);

// Where in its period the cell's tile is when the game starts, fixed by the seed.
std::uint64_t SweepPhaseMs(std::uint64_t seed, Cell cell);
// The bands over the scene's tiles, already kept where they may be.
std::vector<ColourRect> SweepBands(const IdleScene& scene);

}  // namespace practice
