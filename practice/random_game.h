#pragma once
// A practice game drawn at random from one seed: its tiles' look and size, kinds, rare and
// lone tiles, hint, hover effect, colour drift, animation and idle decoration, the seed of
// its boards, its locks, second click and fade, its sub-pixel pictures, its floaters, and
// its removal, board shake, sweep and light band; apart from all these, how it takes clicks
// and shows the selection. The same seed always draws the same game.

#include <cstdint>

#include "options.h"

namespace practice {

// The drawn game as options; what the seed does not draw keeps its default.
Options RandomGame(std::uint64_t seed);

}  // namespace practice
