#include "shrink_removal.h"

#include <algorithm>
#include <array>

#include "gravity.h"
#include "layout.h"
#include "move_stages.h"

namespace practice {
namespace {

// In the smooth stages each cascade's fall follows its fade.
constexpr int kFadeToFall = 1;

bool IsIn(const std::vector<Cell>& cells, Cell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

bool ShrinksCleared(const Options& options) {
    return options.removal == RemovalStyle::kShrink &&
           options.animation == AnimationStyle::kSmooth && options.animationMs > 0;
}

std::uint64_t ShrinkClearingStageMs(const MoveResult& move, int cascade) {
    // Every tile of a column falls at most as many cells as the column lost.
    std::array<int, kBoardSize> lost{};
    for (const Cell cell : ClearedCells(move, cascade)) ++lost[static_cast<size_t>(cell.column)];
    const int deepest = *std::max_element(lost.begin(), lost.end());
    return std::max(kShrinkMs, GravityFallMs(deepest * kCellPitch));
}

TimedStages ShrinkStages(const Board& before, Cell a, Cell b, const MoveResult& move,
                         const KindColours& colours, std::uint64_t swapMs) {
    TimedStages timed;
    const std::vector<AnimationStage> smooth = SmoothStages(before, a, b, move, colours);
    if (smooth.empty()) return timed;
    const auto add = [&](AnimationStage stage, std::uint64_t ms) {
        timed.stages.push_back(std::move(stage));
        timed.stageMs.push_back(ms);
    };
    add(smooth.front(), swapMs);
    for (int cascade = 0; cascade < move.cascades; ++cascade) {
        const auto fade = static_cast<size_t>(ClearingStage(AnimationStyle::kSmooth, cascade));
        const std::vector<Cell> cleared = ClearedCells(move, cascade);
        const std::uint64_t clearingMs = ShrinkClearingStageMs(move, cascade);
        AnimationStage pause;
        AnimationStage clearing;
        for (TileMotion tile : smooth[fade]) {
            // The board before the clearing, every tile in its own colour.
            tile.toColour = tile.fromColour;
            pause.push_back(tile);
            if (!IsIn(cleared, tile.from)) continue;
            tile.shrinks = true;
            tile.vanishes = true;
            tile.end = static_cast<double>(kShrinkMs) / static_cast<double>(clearingMs);
            clearing.push_back(tile);
        }
        // Falling tiles are drawn over the shrinking ones.
        for (TileMotion tile : smooth[fade + kFadeToFall]) {
            tile.falls = !(tile.from == tile.to);
            clearing.push_back(tile);
        }
        add(std::move(pause), kShrinkPauseMs);
        add(std::move(clearing), clearingMs);
    }
    if (move.reshuffled) add(smooth.back(), swapMs);
    return timed;
}

std::vector<std::uint64_t> ShrinkClearingStartsMs(const MoveResult& move, std::uint64_t swapMs) {
    std::vector<std::uint64_t> starts;
    std::uint64_t at = swapMs;
    for (int cascade = 0; cascade < move.cascades; ++cascade) {
        at += kShrinkPauseMs;
        starts.push_back(at);
        at += ShrinkClearingStageMs(move, cascade);
    }
    return starts;
}

}  // namespace practice
