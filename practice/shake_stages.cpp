#include "shake_stages.h"

#include <algorithm>

#include "move_stages.h"

namespace practice {
namespace {

constexpr std::uint64_t kShakeStagesPerMoveStage = 2;

// Where the pair stands at each end of a stage, in steps of kShakePixels towards the other
// tile: held still for `steps`, slid between for `smooth`.
struct Swing {
    int from;
    int to;
};
constexpr Swing kHeldSwings[kShakeStages] = {{1, 1}, {-1, -1}, {1, 1}, {-1, -1}};
constexpr Swing kSlidSwings[kShakeStages] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

Point Towards(Cell from, Cell to, int steps) {
    return {(to.column - from.column) * steps * kShakePixels,
            (to.row - from.row) * steps * kShakePixels};
}

TileMotion Shaken(Cell cell, Cell other, Swing swing, std::uint32_t colour) {
    return {cell,
            cell,
            colour,
            colour,
            Towards(cell, other, swing.from),
            Towards(cell, other, swing.to)};
}

}  // namespace

std::uint64_t ShakeStageMs(int animationMs) {
    return std::max<std::uint64_t>(
        static_cast<std::uint64_t>(animationMs) / kShakeStagesPerMoveStage, 1);
}

std::vector<AnimationStage> ShakeStages(const Board& board, Cell a, Cell b, AnimationStyle style,
                                        const KindColours& colours) {
    const Swing(&swings)[kShakeStages] =
        style == AnimationStyle::kSmooth ? kSlidSwings : kHeldSwings;
    AnimationStage still;
    for (const TileMotion& tile : StillBoard(board, colours)) {
        if (!(tile.from == a) && !(tile.from == b)) still.push_back(tile);
    }
    std::vector<AnimationStage> stages;
    for (const Swing& swing : swings) {
        AnimationStage stage = still;
        // The shaking pair is drawn last, over its neighbours.
        stage.push_back(Shaken(a, b, swing, colours.Of(board.At(a))));
        stage.push_back(Shaken(b, a, swing, colours.Of(board.At(b))));
        stages.push_back(std::move(stage));
    }
    return stages;
}

}  // namespace practice
