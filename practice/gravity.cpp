#include "gravity.h"

#include <cmath>

namespace practice {
namespace {

// drop = kHalf * g * t * t, the distance fallen from rest.
constexpr double kHalf = 0.5;

}  // namespace

double GravityDrop(double ms) { return kHalf * kGravityPxPerMs2 * ms * ms; }

std::uint64_t GravityFallMs(int pixels) {
    if (pixels <= 0) return 0;
    auto ms = static_cast<std::uint64_t>(std::ceil(std::sqrt(pixels / (kHalf * kGravityPxPerMs2))));
    // The square root may round either way; the fall is over once the drop reaches the end.
    while (ms > 0 && GravityDrop(static_cast<double>(ms - 1)) >= pixels) --ms;
    while (GravityDrop(static_cast<double>(ms)) < pixels) ++ms;
    return ms;
}

}  // namespace practice
