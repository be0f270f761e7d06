#pragma once
// The shake that shows a refused swap: the two tiles nudge towards each other and apart
// again on the spot, and the board ends exactly as it was.

#include <cstdint>
#include <vector>

#include "animation.h"
#include "options.h"
#include "tile_colours.h"

namespace practice {

// How far each tile of the pair moves off its cell as it shakes.
constexpr int kShakePixels = 3;
// The shake has this many stages, each half a stage of a move's animation long, so that
// it takes as long as two of a move's stages: a short answer, shorter than any move.
constexpr int kShakeStages = 4;

// One stage of the shake for a move's stage of animationMs (above 0); at least 1 ms.
std::uint64_t ShakeStageMs(int animationMs);
// With `steps` the pair holds still towards each other, then apart, twice; with `smooth`
// it slides towards each other and back, then apart and back. The other tiles stand still.
std::vector<AnimationStage> ShakeStages(const Board& board, Cell a, Cell b, AnimationStyle style,
                                        const KindColours& colours);

}  // namespace practice
