#include "tile_colours.h"

#include <algorithm>
#include <cstdlib>

#include "palette.h"
#include "rng.h"

namespace practice {
namespace {

constexpr int kChannels = 3;
constexpr int kChannelBits = 8;
constexpr std::uint32_t kChannelMax = 0xFF;
// Lone colours: every channel is kLoneRemainder above a multiple of kLoneModulus.
constexpr std::uint32_t kLoneModulus = 4;
constexpr std::uint32_t kLoneRemainder = 2;
// Steps tried, in order, to move a colour off the table colours: one in one channel.
constexpr std::array<std::uint32_t, kChannels> kSteps = {0x010000, 0x000100, 0x000001};
// A lone colour lies within this many steps per channel of the kind colour it is drawn near,
// and differs from every palette colour by more than kLoneMinDistance in some channel.
constexpr int kLoneSpread = 48;
constexpr int kLoneMinDistance = 12;
constexpr int kLoneChannelLow = 8;
constexpr int kLoneChannelHigh = 247;
// Keeps the lone colours' draws apart from the game's own use of the seed.
constexpr std::uint64_t kLoneSalt = 0x4C6F6E65436F6CULL;
// A sub-pixel variant differs from its kind's colour by one unit of blue. Avoiding a table
// colour steps blue down first, so a variant stepped up is never what that makes.
constexpr std::uint32_t kVariantStep = 0x010000;
constexpr int kBlueChannel = 2;

int Channel(std::uint32_t colour, int channel) {
    return static_cast<int>((colour >> (channel * kChannelBits)) & kChannelMax);
}

// The largest difference of one channel between the two colours.
int Distance(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        most = std::max(most, std::abs(Channel(a, channel) - Channel(b, channel)));
    }
    return most;
}

std::uint32_t DrawLoneColour(Rng& rng) {
    const std::uint32_t near = kTileColours[static_cast<size_t>(rng.Below(kMaxKinds))];
    std::uint32_t colour = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        int value = Channel(near, channel) + rng.Below(2 * kLoneSpread + 1) - kLoneSpread;
        value = std::clamp(value, kLoneChannelLow, kLoneChannelHigh);
        const auto snapped =
            (static_cast<std::uint32_t>(value) & ~(kLoneModulus - 1)) | kLoneRemainder;
        colour |= snapped << (channel * kChannelBits);
    }
    return colour;
}

}  // namespace

bool IsTileColour(std::uint32_t colour) {
    return std::find(kTileColours.begin(), kTileColours.end(), colour) != kTileColours.end();
}

bool IsLoneColour(std::uint32_t colour) {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (static_cast<std::uint32_t>(Channel(colour, channel)) % kLoneModulus != kLoneRemainder) {
            return false;
        }
    }
    return true;
}

std::uint32_t SubpixelVariant(std::uint32_t colour) {
    const bool top = static_cast<std::uint32_t>(Channel(colour, kBlueChannel)) == kChannelMax;
    return top ? colour - kVariantStep : colour + kVariantStep;
}

bool IsVariantColour(std::uint32_t colour) {
    return std::any_of(kTileColours.begin(), kTileColours.begin() + kMaxKinds,
                       [&](std::uint32_t kind) { return SubpixelVariant(kind) == colour; });
}

bool IsTableColour(std::uint32_t colour) {
    return IsTileColour(colour) || IsLoneColour(colour) || IsVariantColour(colour);
}

std::uint32_t AvoidTileColours(std::uint32_t colour) {
    if (!IsTableColour(colour)) return colour;
    for (const std::uint32_t step : kSteps) {
        // Down one where the channel has room, else up one.
        const std::uint32_t stepped =
            (colour & (step * kChannelMax)) != 0 ? colour - step : colour + step;
        if (!IsTableColour(stepped)) return stepped;
    }
    // Kinds' colours lie far apart and lone colours change with any one step, so one of the
    // steps above always lands on a free colour.
    return colour ^ kSteps.back();
}

KindColours::KindColours(std::uint64_t seed) {
    Rng rng(seed ^ kLoneSalt);
    for (auto next = lone_.begin(); next != lone_.end();) {
        const std::uint32_t colour = DrawLoneColour(rng);
        const bool taken = std::find(lone_.begin(), next, colour) != next;
        const bool nearKind = std::any_of(kTileColours.begin(), kTileColours.end(), [&](auto kind) {
            return Distance(kind, colour) <= kLoneMinDistance;
        });
        if (!taken && !nearKind) *next++ = colour;
    }
}

std::uint32_t KindColours::Of(std::int8_t kind) const {
    if (IsLoneKind(kind)) return lone_[static_cast<size_t>(kind - kFirstLoneKind)];
    return kTileColours[static_cast<size_t>(kind)];
}

}  // namespace practice
