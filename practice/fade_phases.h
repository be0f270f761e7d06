#pragma once
// When each tile of a clearing fades with `--fade tiles`: one after another, each over its
// own part of the clearing stage, so that the whole fade still takes the stage it always
// took and a move's animation keeps its length.

namespace practice {

// Held still pictures (`--animation steps`) show a stage's fade at this many moments, one
// after another, each as the fade stands at the end of its share of the stage; the last
// shows every cleared tile gone, as the cleared board always did.
constexpr int kFadeStills = 4;

// The part of the stage a tile fades in, as fractions of the stage.
struct FadeWindow {
    double begin = 0;
    double end = 1;
};

// Tile `place` (from 0) of `count` cleared at once. The stage is cut into count + 1 equal
// shares; each tile fades through two of them, starting one share after the tile before
// it, so that neighbours overlap by half and the last one ends with the stage.
FadeWindow StaggeredFade(int place, int count);

}  // namespace practice
