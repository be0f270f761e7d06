#include "animation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gravity.h"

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

// How far a falling tile is from `from` to `to`, 0 to 1, ms after it started to fall: whole
// pixels fallen, so that it lands exactly on its cell.
double FallenPart(const Rect& from, const Rect& to, double ms) {
    const int distance = std::max(std::abs(to.top - from.top), std::abs(to.left - from.left));
    if (distance == 0) return 1;
    const long fallen = std::min<long>(std::lround(GravityDrop(ms)), distance);
    return static_cast<double>(fallen) / distance;
}

// A tile of `size` at (left, top) drawn `amount` of the way down to nothing around its centre.
Rect Shrunk(int left, int top, int size, double amount) {
    const int side = static_cast<int>(std::lround(size * (1 - amount)));
    const int inset = (size - side) / 2;
    return {left + inset, top + inset, left + inset + side, top + inset + side};
}

}  // namespace

MoveAnimation::MoveAnimation(std::vector<AnimationStage> stages, std::uint64_t stageMs, int stills)
    : stills_(static_cast<std::uint64_t>(std::max(stills, 0))) {
    Append(std::move(stages), stageMs);
}

MoveAnimation::MoveAnimation(std::vector<AnimationStage> stages,
                             const std::vector<std::uint64_t>& stageMs, int stills)
    : stills_(static_cast<std::uint64_t>(std::max(stills, 0))) {
    for (size_t i = 0; i < stages.size(); ++i) {
        Append({std::move(stages[i])}, i < stageMs.size() ? stageMs[i] : 0);
    }
}

void MoveAnimation::Append(std::vector<AnimationStage> stages, std::uint64_t stageMs) {
    for (AnimationStage& stage : stages) {
        ends_.push_back(LengthMs() + std::max<std::uint64_t>(stageMs, 1));
        stages_.push_back(std::move(stage));
    }
}

size_t MoveAnimation::StageAt(std::uint64_t elapsedMs) const {
    const auto end = std::upper_bound(ends_.begin(), ends_.end(), elapsedMs);
    return std::min(static_cast<size_t>(end - ends_.begin()), stages_.size() - 1);
}

std::uint64_t MoveAnimation::NextStillMs(std::uint64_t elapsedMs) const {
    if (stages_.empty()) return elapsedMs;
    const size_t stage = StageAt(elapsedMs);
    const std::uint64_t stageStart = StageStart(stage);
    const std::uint64_t stageMs = StageLength(stage);
    if (stills_ == 0) return stageStart + stageMs;
    // Still k of the stage starts at the first millisecond whose share reaches k.
    const std::uint64_t next = (elapsedMs - stageStart) * stills_ / stageMs + 1;
    return stageStart + (next * stageMs + stills_ - 1) / stills_;
}

double MoveAnimation::StageAmount(size_t stage, std::uint64_t elapsedMs) const {
    const std::uint64_t intoStage = elapsedMs - StageStart(stage);
    const std::uint64_t stageMs = StageLength(stage);
    if (stills_ == 0) return std::min(1.0, static_cast<double>(intoStage) / stageMs);
    const std::uint64_t still = std::min(intoStage * stills_ / stageMs, stills_ - 1);
    return static_cast<double>(still + 1) / static_cast<double>(stills_);
}

std::vector<TileSprite> MoveAnimation::TilesAt(std::uint64_t elapsedMs, Frame frame,
                                               const TileLook& look) const {
    std::vector<TileSprite> tiles;
    if (stages_.empty()) return tiles;
    const size_t stage = StageAt(elapsedMs);
    const double stageAmount = StageAmount(stage, elapsedMs);
    // Falls keep time in milliseconds: the moment the picture stands for, into the stage.
    const double stageMs = static_cast<double>(StageLength(stage));
    const double intoStage =
        stills_ == 0 ? std::min(static_cast<double>(elapsedMs - StageStart(stage)), stageMs)
                     : stageAmount * stageMs;
    const Rect board = BoardRect(frame);
    for (const TileMotion& motion : stages_[stage]) {
        const Rect from = TileRect(motion.from, frame, look);
        const Rect to = TileRect(motion.to, frame, look);
        const double amount =
            motion.falls ? FallenPart(from, to, intoStage) : Progress(motion, stageAmount);
        if (motion.vanishes && amount >= 1) continue;
        const int left =
            Between(from.left + motion.fromNudge.x, to.left + motion.toNudge.x, amount);
        const int top = Between(from.top + motion.fromNudge.y, to.top + motion.toNudge.y, amount);
        const Rect whole = motion.shrinks ? Shrunk(left, top, look.size, amount)
                                          : Rect{left, top, left + look.size, top + look.size};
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
