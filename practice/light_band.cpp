#include "light_band.h"

#include <algorithm>
#include <cmath>

#include "animation.h"

namespace practice {
namespace {

// A band at 45 degrees is wider along a row than across itself by the square root of two.
const int kRowSpan = static_cast<int>(std::lround(kLightBandWidth * std::sqrt(2.0)));

}  // namespace

std::vector<ColourRect> LightBandAt(std::uint64_t ms, Frame frame) {
    std::vector<ColourRect> pieces;
    const std::uint64_t t = ms % kLightBandPeriodMs;
    if (t >= kLightBandMs) return pieces;
    const Rect board = BoardRect(frame);
    const int height = board.bottom - board.top;
    // Each row's piece starts one pixel further left than the row above's (rising to the
    // right). It starts wholly left of the board and travels until wholly right of it.
    const int start = board.left - kRowSpan;
    const int travel = (board.right - board.left) + kRowSpan + height - 1;
    const int along = static_cast<int>(static_cast<std::uint64_t>(travel) * t / kLightBandMs);
    for (int y = board.top; y < board.bottom; ++y) {
        const int left = start + along - (y - board.top);
        const Rect piece = Intersection({left, y, left + kRowSpan, y + 1}, board);
        if (!piece.Empty()) pieces.push_back({piece, kLightBandColour});
    }
    return pieces;
}

std::uint64_t NextLightBandMs(std::uint64_t ms) {
    const std::uint64_t sweepStart = ms / kLightBandPeriodMs * kLightBandPeriodMs;
    if (ms - sweepStart < kLightBandMs) return std::min(ms + kFrameMs, sweepStart + kLightBandMs);
    return sweepStart + kLightBandPeriodMs;
}

}  // namespace practice
