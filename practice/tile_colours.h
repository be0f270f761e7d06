#pragma once
// The colours a tile shows at the helper's sample point: each kind's palette colour, the
// colours kept for lone tiles and the ordinary kinds' sub-pixel variants. Nothing else the
// game draws ever takes one of them.

#include <array>
#include <cstdint>

#include "board.h"

namespace practice {

// Whether the colour is one of the kinds' palette colours.
bool IsTileColour(std::uint32_t colour);
// Whether the colour is one kept for lone tiles: each channel 2 above a multiple of 4. No
// palette colour is one; a step of one in a channel leaves the set.
bool IsLoneColour(std::uint32_t colour);
// The colour an ordinary kind's table shows in the cells that draw it a unit off
// (--subpixel): its palette colour with blue one higher (one lower at the top).
std::uint32_t SubpixelVariant(std::uint32_t colour);
// Whether the colour is an ordinary kind's sub-pixel variant.
bool IsVariantColour(std::uint32_t colour);
// Any of the three: a colour that only a tile's table (or picture patch) may show.
bool IsTableColour(std::uint32_t colour);
// The colour itself, or when it is a table colour, a neighbour one step away that is not:
// for everything drawn that is not a tile's table.
std::uint32_t AvoidTileColours(std::uint32_t colour);

// The colour of every kind a board can hold: the palette for ordinary and special kinds,
// and for each lone number a colour of its own, drawn from the seed near one of the kinds'
// colours, unlike every other lone colour and at least a few steps from every palette
// colour.
class KindColours {
  public:
    explicit KindColours(std::uint64_t seed = 0);
    std::uint32_t Of(std::int8_t kind) const;

  private:
    std::array<std::uint32_t, kLoneKinds> lone_{};
};

}  // namespace practice
