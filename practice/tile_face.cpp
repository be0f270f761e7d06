#include "tile_face.h"

#include <algorithm>

#include "animation.h"
#include "tile_colours.h"

namespace practice {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kChannelBits = 8;
constexpr int kChannelMax = 0xFF;
constexpr int kChannels = 3;

}  // namespace

Tint Combined(const Tint& a, const Tint& b) {
    return {1 - (1 - a.whiten) * (1 - b.whiten), a.red + b.red, a.green + b.green, a.blue + b.blue};
}

std::uint32_t Tinted(std::uint32_t colour, const Tint& tint) {
    if (!tint.Any()) return colour;
    const std::uint32_t lit = tint.whiten != 0 ? BlendColour(colour, kWhite, tint.whiten) : colour;
    const int shifts[kChannels] = {tint.red, tint.green, tint.blue};
    std::uint32_t shifted = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        const int shift = channel * kChannelBits;
        const int value = static_cast<int>((lit >> shift) & kChannelMax) + shifts[channel];
        shifted |= static_cast<std::uint32_t>(std::clamp(value, 0, kChannelMax)) << shift;
    }
    return shifted;
}

std::uint32_t FaceColour(const TileFace& face) {
    // A blend on its way between two colours is shown as it is, as it always was; only a
    // tint, which lights a tile at rest, is kept off the table colours.
    const std::uint32_t blend = BlendColour(face.from, face.to, face.amount);
    const std::uint32_t tinted = Tinted(blend, face.tint);
    return tinted == blend ? blend : AvoidTileColours(tinted);
}

}  // namespace practice
