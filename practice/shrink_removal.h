#pragma once
// `--removal shrink`: a move's clearing shown as a real game we measured shows it. After the
// swap's slide the swapped board holds still with its line for a pause; then the matched
// tiles shrink to their centres while the tiles above fall from rest under gravity
// (gravity.h) and new ones drop in from above the board, each stopping exactly at its cell.
// Every cascade repeats the pause, the shrink and the fall.

#include <cstdint>
#include <vector>

#include "animation.h"
#include "game.h"
#include "options.h"
#include "tile_colours.h"

namespace practice {

constexpr std::uint64_t kShrinkPauseMs = 180;
constexpr std::uint64_t kShrinkMs = 100;

// Stages and how long each one lasts.
struct TimedStages {
    std::vector<AnimationStage> stages;
    std::vector<std::uint64_t> stageMs;
};

// Whether the options show a move's clearing by shrinking: smooth frames are needed.
bool ShrinksCleared(const Options& options);
// The swap's slide (swapMs), then per cascade the pause (kShrinkPauseMs) and the clearing:
// the shrink and the fall together, as long as the longer of kShrinkMs and the longest fall;
// then a reshuffle's blend (swapMs) when there was one. before is the board before the swap
// of a and b.
TimedStages ShrinkStages(const Board& before, Cell a, Cell b, const MoveResult& move,
                         const KindColours& colours, std::uint64_t swapMs);
// How long the cascade's (from 0) clearing stage lasts.
std::uint64_t ShrinkClearingStageMs(const MoveResult& move, int cascade);
// When each cascade's tiles start to shrink, from the move's start.
std::vector<std::uint64_t> ShrinkClearingStartsMs(const MoveResult& move, std::uint64_t swapMs);

}  // namespace practice
