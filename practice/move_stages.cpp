#include "move_stages.h"

#include "fade_phases.h"
#include "palette.h"

namespace practice {
namespace {

// MoveResult::steps holds the swapped board, then per cascade the cleared, fallen and
// refilled boards, then the reshuffled board when there was one.
constexpr size_t kBoardsPerCascade = 3;
constexpr size_t kFirstCleared = 1;
constexpr size_t kClearedToRefilled = 2;
// Smooth animations show each cascade in two stages, a fade and a fall, after the swap;
// held pictures show each of its three boards.
constexpr int kSmoothStagesPerCascade = 2;

const KindColours& PaletteOnly() {
    static const KindColours colours;
    return colours;
}

TileMotion Still(Cell cell, std::int8_t kind, const KindColours& colours) {
    return {cell, cell, colours.Of(kind), colours.Of(kind)};
}

AnimationStage Swap(const Board& before, Cell a, Cell b, const KindColours& colours) {
    AnimationStage stage;
    for (const TileMotion& tile : StillBoard(before, colours)) {
        if (!(tile.from == a) && !(tile.from == b)) stage.push_back(tile);
    }
    // The moving pair is drawn last, over its neighbours.
    stage.push_back({a, b, colours.Of(before.At(a)), colours.Of(before.At(a))});
    stage.push_back({b, a, colours.Of(before.At(b)), colours.Of(before.At(b))});
    return stage;
}

bool Clears(const Board& full, const Board& cleared, Cell cell) {
    return full.At(cell) != kEmpty && cleared.At(cell) == kEmpty;
}

AnimationStage Fade(const Board& full, const Board& cleared, const KindColours& colours,
                    FadeStyle fade) {
    int count = 0;
    for (int i = 0; i < kCellCount; ++i) {
        if (Clears(full, cleared, {i / kBoardSize, i % kBoardSize})) ++count;
    }
    AnimationStage stage;
    int place = 0;
    for (int r = 0; r < kBoardSize; ++r) {
        for (int c = 0; c < kBoardSize; ++c) {
            const std::int8_t kind = full.At({r, c});
            if (kind == kEmpty) continue;
            TileMotion tile = Still({r, c}, kind, colours);
            if (Clears(full, cleared, {r, c})) {
                tile.toColour = kBoardFrameColour;
                if (fade == FadeStyle::kTiles) {
                    const FadeWindow window = StaggeredFade(place++, count);
                    tile.begin = window.begin;
                    tile.end = window.end;
                    tile.vanishes = true;
                }
            }
            stage.push_back(tile);
        }
    }
    return stage;
}

// Whether the recorded board at `step` is a cascade's cleared board.
bool IsCleared(size_t step, int cascades) {
    if (step < kFirstCleared || (step - kFirstCleared) % kBoardsPerCascade != 0) return false;
    return (step - kFirstCleared) / kBoardsPerCascade < static_cast<size_t>(cascades);
}

// Survivors fall past the cleared cells below them; new tiles start stacked above the
// board, as many rows up as the column lost, so they drop in as one block.
AnimationStage Fall(const Board& cleared, const Board& refilled, const KindColours& colours) {
    AnimationStage stage;
    for (int c = 0; c < kBoardSize; ++c) {
        int target = kBoardSize - 1;
        for (int r = kBoardSize - 1; r >= 0; --r) {
            const std::int8_t kind = cleared.At({r, c});
            if (kind == kEmpty) continue;
            TileMotion tile = Still({r, c}, kind, colours);
            tile.to = {target--, c};
            stage.push_back(tile);
        }
        const int added = target + 1;
        for (int r = 0; r < added; ++r) {
            TileMotion tile = Still({r, c}, refilled.At({r, c}), colours);
            tile.from = {r - added, c};
            stage.push_back(tile);
        }
    }
    return stage;
}

AnimationStage Blend(const Board& from, const Board& to, const KindColours& colours) {
    AnimationStage stage = StillBoard(from, colours);
    for (TileMotion& tile : stage) tile.toColour = colours.Of(to.At(tile.from));
    return stage;
}

}  // namespace

AnimationStage StillBoard(const Board& board, const KindColours& colours) {
    AnimationStage stage;
    for (int r = 0; r < kBoardSize; ++r) {
        for (int c = 0; c < kBoardSize; ++c) {
            if (board.At({r, c}) != kEmpty) {
                stage.push_back(Still({r, c}, board.At({r, c}), colours));
            }
        }
    }
    return stage;
}

std::vector<AnimationStage> SmoothStages(const Board& before, Cell a, Cell b,
                                         const MoveResult& move) {
    return SmoothStages(before, a, b, move, PaletteOnly());
}

std::vector<AnimationStage> SmoothStages(const Board& before, Cell a, Cell b,
                                         const MoveResult& move, const KindColours& colours,
                                         FadeStyle fade) {
    std::vector<AnimationStage> stages;
    if (move.steps.empty()) return stages;
    stages.push_back(Swap(before, a, b, colours));
    const Board* shown = &move.steps.front();
    for (int cascade = 0; cascade < move.cascades; ++cascade) {
        const size_t at = kFirstCleared + kBoardsPerCascade * static_cast<size_t>(cascade);
        const Board& cleared = move.steps.at(at);
        const Board& refilled = move.steps.at(at + kClearedToRefilled);
        stages.push_back(Fade(*shown, cleared, colours, fade));
        stages.push_back(Fall(cleared, refilled, colours));
        shown = &refilled;
    }
    if (move.reshuffled) stages.push_back(Blend(*shown, move.steps.back(), colours));
    return stages;
}

int ClearingStage(AnimationStyle style, int cascade) {
    const int perCascade = style == AnimationStyle::kSmooth ? kSmoothStagesPerCascade
                                                            : static_cast<int>(kBoardsPerCascade);
    return static_cast<int>(kFirstCleared) + perCascade * cascade;
}

std::vector<Cell> ClearedCells(const MoveResult& move, int cascade) {
    std::vector<Cell> cells;
    const size_t at = kFirstCleared + kBoardsPerCascade * static_cast<size_t>(cascade);
    if (cascade < 0 || cascade >= move.cascades || at >= move.steps.size()) return cells;
    // The board before each clearing is full, so its empty cells are the cleared ones.
    for (int i = 0; i < kCellCount; ++i) {
        const Cell cell{i / kBoardSize, i % kBoardSize};
        if (move.steps[at].At(cell) == kEmpty) cells.push_back(cell);
    }
    return cells;
}

int MoveStills(AnimationStyle style, FadeStyle fade) {
    return style == AnimationStyle::kSteps && fade == FadeStyle::kTiles ? kFadeStills : 0;
}

std::vector<AnimationStage> StepStages(const MoveResult& move) {
    return StepStages(move, PaletteOnly());
}

std::vector<AnimationStage> StepStages(const MoveResult& move, const KindColours& colours,
                                       FadeStyle fade) {
    std::vector<AnimationStage> stages;
    for (size_t i = 0; i + 1 < move.steps.size(); ++i) {
        // The board before a clearing is always the one recorded just before it.
        const bool fades = fade == FadeStyle::kTiles && IsCleared(i, move.cascades);
        stages.push_back(fades ? Fade(move.steps[i - 1], move.steps[i], colours, fade)
                               : StillBoard(move.steps[i], colours));
    }
    return stages;
}

}  // namespace practice
