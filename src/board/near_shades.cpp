#include "board/near_shades.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// How far apart two shades of one kind may be, in each of red, green and blue.
constexpr int ShadeUnits = 1;
constexpr int ChannelBits = 8;
constexpr ColourValue ChannelMask = 0xFF;
constexpr int Channels = 3;

// A value with bits beyond the three channels is no colour read from a tile: a read off the
// screen, or the colour given to a cell left out of play.
constexpr int ValueBits = Channels * ChannelBits;

}  // namespace

bool NearShades(ColourValue a, ColourValue b) {
    if ((a >> ValueBits) != 0 || (b >> ValueBits) != 0) return false;
    for (int channel = 0; channel < Channels; ++channel) {
        const int shift = channel * ChannelBits;
        const int difference = static_cast<int>((a >> shift) & ChannelMask) -
                               static_cast<int>((b >> shift) & ChannelMask);
        if (std::abs(difference) > ShadeUnits) return false;
    }
    return true;
}

ColourList MergeNearShades(const ColourList& colours) {
    ColourList merged = colours;
    std::vector<ColourValue> shades;  // the first colour of each shade, in cell order
    for (ColourValue& colour : merged) {
        const auto shade = std::find_if(shades.begin(), shades.end(), [colour](ColourValue first) {
            return NearShades(colour, first);
        });
        if (shade == shades.end()) {
            shades.push_back(colour);
        } else {
            colour = *shade;
        }
    }
    return merged;
}
