#pragma once
// `--light-band`: a band of light at 45 degrees sweeping across the whole board from left to
// right every few seconds, drawn over everything on the board, sample points included, as a
// real game's shine passes over its tiles. It moves no tile and never feeds back into the
// game: the board is at rest, and takes presses, while it passes.

#include <cstdint>
#include <vector>

#include "decoration.h"
#include "layout.h"
#include "palette.h"

namespace practice {

// A sweep starts every period from the game's start and crosses the board in kLightBandMs.
constexpr std::uint64_t kLightBandPeriodMs = 3000;
constexpr std::uint64_t kLightBandMs = 600;
// The band's width across its own direction.
constexpr int kLightBandWidth = 24;
// A cool white no table, nor the board, has.
constexpr std::uint32_t kLightBandColour = Colour(0xF8, 0xFA, 0xFF);

// The band ms after the game started, one piece per pixel row it crosses, cut to the board's
// area; empty between sweeps, and at each sweep's start and end, when it lies just off the
// board on the left and on the right.
std::vector<ColourRect> LightBandAt(std::uint64_t ms, Frame frame);
// The next moment after ms (both since the game started) at which the band's picture may
// change: a frame later during a sweep, else the next sweep's start.
std::uint64_t NextLightBandMs(std::uint64_t ms);

}  // namespace practice
