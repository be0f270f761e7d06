#pragma once
// How tiles fall with `--removal shrink`: from rest under a steady pull, as measured in a
// real game, so that a fall over more cells takes longer but not in proportion.

#include <cstdint>

namespace practice {

// Pixels per millisecond squared: a tile falls 0.5, 2, 4.5 and 8 px in its first 20, 40, 60
// and 80 ms, one 48-pixel cell in about 196 ms and eight cells in about 554 ms.
constexpr double kGravityPxPerMs2 = 0.0025;

// How far a tile has fallen ms after it started from rest, in pixels.
double GravityDrop(double ms);
// The whole milliseconds a fall of `pixels` takes: the first moment it has fallen that far.
std::uint64_t GravityFallMs(int pixels);

}  // namespace practice
