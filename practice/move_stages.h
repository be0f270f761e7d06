#pragma once
// The animation stages that show a valid move, made from the boards the game recorded.

#include <vector>

#include "animation.h"
#include "game.h"
#include "tile_colours.h"

namespace practice {

// Tiles slide through the swap; per cascade, cleared tiles fade into the board's colour,
// then tiles fall and new ones drop in from above; a reshuffle blends every tile into its
// new colour. before is the board before the swap of a and b. The last stage ends on the
// settled board.
// Tiles take their colours from `colours`; without, the kinds' palette colours.
std::vector<AnimationStage> SmoothStages(const Board& before, Cell a, Cell b,
                                         const MoveResult& move);
std::vector<AnimationStage> SmoothStages(const Board& before, Cell a, Cell b,
                                         const MoveResult& move, const KindColours& colours);
// Every tile of the board standing still at its cell.
AnimationStage StillBoard(const Board& board, const KindColours& colours);
// Each recorded board but the settled one, held still for a stage.
std::vector<AnimationStage> StepStages(const MoveResult& move);
std::vector<AnimationStage> StepStages(const MoveResult& move, const KindColours& colours);

}  // namespace practice
