#pragma once
// The animation stages that show a valid move, made from the boards the game recorded.

#include <vector>

#include "animation.h"
#include "game.h"
#include "options.h"
#include "tile_colours.h"

namespace practice {

// Tiles slide through the swap; per cascade, cleared tiles fade into the board's colour,
// then tiles fall and new ones drop in from above; a reshuffle blends every tile into its
// new colour. before is the board before the swap of a and b. The last stage ends on the
// settled board. With FadeStyle::kTiles the cleared tiles fade one after another in
// reading order (along a line), each in its own part of the stage (fade_phases.h).
// Tiles take their colours from `colours`; without, the kinds' palette colours.
std::vector<AnimationStage> SmoothStages(const Board& before, Cell a, Cell b,
                                         const MoveResult& move);
std::vector<AnimationStage> SmoothStages(const Board& before, Cell a, Cell b,
                                         const MoveResult& move, const KindColours& colours,
                                         FadeStyle fade = FadeStyle::kTogether);
// Every tile of the board standing still at its cell.
AnimationStage StillBoard(const Board& board, const KindColours& colours);
// Each recorded board but the settled one, held still for a stage. With FadeStyle::kTiles
// each cleared board's stage instead fades the cleared tiles out one after another, as
// the smooth fade does, to be shown as a few still pictures a stage (MoveStills).
std::vector<AnimationStage> StepStages(const MoveResult& move);
std::vector<AnimationStage> StepStages(const MoveResult& move, const KindColours& colours,
                                       FadeStyle fade = FadeStyle::kTogether);
// The still pictures each stage of a move's animation shows (MoveAnimation's stills): held
// pictures need a few to show tiles fading one after another; everything else none.
int MoveStills(AnimationStyle style, FadeStyle fade);
// The stage of a move's animation in which the cascade's (from 0) cleared tiles start to
// fade (smooth) or first show cleared (steps).
int ClearingStage(AnimationStyle style, int cascade);
// The cells the cascade (from 0) cleared, row by row.
std::vector<Cell> ClearedCells(const MoveResult& move, int cascade);

}  // namespace practice
