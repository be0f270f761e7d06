#pragma once
// `--shake-board`: after a valid move the whole board shakes sideways, every tile by the same
// offset at a time, dying away to still, before the board rests.

#include <array>
#include <cstdint>
#include <vector>

#include "animation.h"
#include "board.h"
#include "tile_colours.h"

namespace practice {

// The offset changes this often, through these pixels to the right (left when negative),
// ending on 0.
constexpr std::uint64_t kBoardShakeStepMs = 40;
constexpr int kBoardShakeSteps = 6;
constexpr std::array<int, kBoardShakeSteps> kBoardShakeOffsets = {3, -3, 2, -2, 1, 0};
constexpr std::uint64_t kBoardShakeMs = kBoardShakeStepMs * kBoardShakeSteps;

// One still stage per offset, kBoardShakeStepMs each: every tile of the board at its cell,
// moved sideways by the offset.
std::vector<AnimationStage> BoardShakeStages(const Board& board, const KindColours& colours);

}  // namespace practice
