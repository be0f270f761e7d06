#include "desktop/screen_mapping.h"

namespace {

// Division rounding towards minus infinity, for points left of or above the window.
std::int64_t FloorDivide(std::int64_t numerator, std::int64_t denominator) {
    const std::int64_t quotient = numerator / denominator;
    return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1
                                                                                  : quotient;
}

}  // namespace

ScreenMapping::ScreenMapping(const WindowRect& own, const WindowRect& real)
    : x_(MakeAxis(own.left, own.right, real.left, real.right)),
      y_(MakeAxis(own.top, own.bottom, real.top, real.bottom)) {}

ScreenMapping::Axis ScreenMapping::MakeAxis(std::int32_t ownLow, std::int32_t ownHigh,
                                            std::int32_t realLow, std::int32_t realHigh) {
    if (ownHigh <= ownLow || realHigh <= realLow) return {};
    return {ownLow, realLow, ownHigh - ownLow, realHigh - realLow};
}

std::int32_t ScreenMapping::Axis::Map(std::int32_t value) const {
    // Own pixel d is stretched over real [d * s, (d + 1) * s) from the real origin, with
    // s = realSpan / ownSpan. The real pixel holding that block's centre, floor((d + 1/2)
    // * s), is the one least touched by the blending at the block's edges, and exactly d
    // at scale 1. In whole numbers: floor((2d + 1) * realSpan / (2 * ownSpan)).
    const std::int64_t d = std::int64_t{value} - ownOrigin;
    return static_cast<std::int32_t>(
        realOrigin + FloorDivide((2 * d + 1) * realSpan, std::int64_t{2} * ownSpan));
}
