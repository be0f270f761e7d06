#include "animation.h"

#include <algorithm>
#include <cmath>

namespace practice {
namespace {

constexpr int kChannelBits = 8;
constexpr std::uint32_t kChannelMask = 0xFF;
constexpr int kChannels = 3;

int Between(int from, int to, double amount) {
    return from + static_cast<int>(std::lround((to - from) * amount));
}

// How far the tile is through its own change when its stage is `amount` through.
double Progress(const TileMotion& motion, double amount) {
    if (amount <= motion.begin) return 0;
    if (amount >= motion.end) return 1;
    return (amount - motion.begin) / (motion.end - motion.begin);
}

}  // namespace

MoveAnimation::MoveAnimation(std::vector<AnimationStage> stages, std::uint64_t stageMs, int stills)
    : stages_(std::move(stages)),
      stageMs_(std::max<std::uint64_t>(stageMs, 1)),
      stills_(static_cast<std::uint64_t>(std::max(stills, 0))) {}

std::uint64_t MoveAnimation::NextStillMs(std::uint64_t elapsedMs) const {
    const std::uint64_t stageStart = elapsedMs / stageMs_ * stageMs_;
    if (stills_ == 0) return stageStart + stageMs_;
    // Still k of the stage starts at the first millisecond whose share reaches k.
    const std::uint64_t next = (elapsedMs - stageStart) * stills_ / stageMs_ + 1;
    return stageStart + (next * stageMs_ + stills_ - 1) / stills_;
}

double MoveAnimation::StageAmount(std::uint64_t stage, std::uint64_t elapsedMs) const {
    const std::uint64_t intoStage = elapsedMs - stage * stageMs_;
    if (stills_ == 0) return std::min(1.0, static_cast<double>(intoStage) / stageMs_);
    const std::uint64_t still = std::min(intoStage * stills_ / stageMs_, stills_ - 1);
    return static_cast<double>(still + 1) / static_cast<double>(stills_);
}

std::vector<TileSprite> MoveAnimation::TilesAt(std::uint64_t elapsedMs, Frame frame,
                                               const TileLook& look) const {
    std::vector<TileSprite> tiles;
    if (stages_.empty()) return tiles;
    const std::uint64_t stage = std::min<std::uint64_t>(elapsedMs / stageMs_, stages_.size() - 1);
    const double stageAmount = StageAmount(stage, elapsedMs);
    const Rect board = BoardRect(frame);
    for (const TileMotion& motion : stages_[stage]) {
        const double amount = Progress(motion, stageAmount);
        if (motion.vanishes && amount >= 1) continue;
        const Rect from = TileRect(motion.from, frame, look);
        const Rect to = TileRect(motion.to, frame, look);
        const int left =
            Between(from.left + motion.fromNudge.x, to.left + motion.toNudge.x, amount);
        const int top = Between(from.top + motion.fromNudge.y, to.top + motion.toNudge.y, amount);
        const Rect whole{left, top, left + look.size, top + look.size};
        const Rect shown = Intersection(whole, board);
        if (shown.Empty()) continue;
        TileSprite tile{whole, shown, BlendColour(motion.fromColour, motion.toColour, amount), {}};
        if (motion.fromColour != motion.toColour) {
            tile.face = TileFace{motion.fromColour, motion.toColour, amount, {}};
        }
        tiles.push_back(tile);
    }
    return tiles;
}

std::vector<TileSprite> BoardTiles(const Board& board, Frame frame) {
    static const KindColours palette;
    return BoardTiles(board, frame, TileLook{}, palette);
}

std::vector<TileSprite> BoardTiles(const Board& board, Frame frame, const TileLook& look,
                                   const KindColours& colours) {
    std::vector<TileSprite> tiles;
    for (int r = 0; r < kBoardSize; ++r) {
        for (int c = 0; c < kBoardSize; ++c) {
            const std::int8_t kind = board.At({r, c});
            const Rect tile = TileRect({r, c}, frame, look);
            if (kind != kEmpty) tiles.push_back({tile, tile, colours.Of(kind), {}});
        }
    }
    return tiles;
}

std::uint32_t BlendColour(std::uint32_t from, std::uint32_t to, double amount) {
    std::uint32_t blended = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        const int shift = channel * kChannelBits;
        const int a = static_cast<int>((from >> shift) & kChannelMask);
        const int b = static_cast<int>((to >> shift) & kChannelMask);
        blended |= static_cast<std::uint32_t>(Between(a, b, amount)) << shift;
    }
    return blended;
}

}  // namespace practice
