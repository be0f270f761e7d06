#include "board_shake.h"

#include "move_stages.h"

namespace practice {

std::vector<AnimationStage> BoardShakeStages(const Board& board, const KindColours& colours) {
    std::vector<AnimationStage> stages;
    const AnimationStage still = StillBoard(board, colours);
    for (const int offset : kBoardShakeOffsets) {
        AnimationStage stage = still;
        for (TileMotion& tile : stage) tile.fromNudge = tile.toNudge = {offset, 0};
        stages.push_back(std::move(stage));
    }
    return stages;
}

}  // namespace practice
