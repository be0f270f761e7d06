#pragma once
// Picture tiles: each kind shows a fixed pattern of its own (stripes, rings, checks, dots,
// diagonals...) made of lighter and darker shades of its colour and a few other colours.
// The kind's palette colour shows only in a flat 3 x 3 patch centred on the helper's
// sample point; no pixel of any pattern is a table colour.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "tile_look.h"

namespace practice {

// The patch reaches this far from its centre on every side, and further on the sides whose
// edges are moved out (--subpixel).
constexpr int kPatchReach = 1;

bool InPatch(int u, int v, const EdgeMoves& moved = {});
// The pattern's colour at (u, v) from the patch's centre for a tile whose settled colour is
// `colour`: palette colours by kind, lone colours by a pattern picked from the colour, and
// any other colour (the board's, as a tile fades into it) plain.
std::uint32_t PatternPixel(std::uint32_t colour, int u, int v);

// A colour's pattern worked out once over a square around the patch, wider than any tile.
class Pattern {
  public:
    explicit Pattern(std::uint32_t colour);
    std::uint32_t At(int u, int v) const;

  private:
    std::uint32_t colour_;
    std::vector<std::uint32_t> pixels_;
};

// The patterns of the colours drawn so far, kept from frame to frame.
class PatternCache {
  public:
    const Pattern& Of(std::uint32_t colour);

  private:
    std::unordered_map<std::uint32_t, Pattern> patterns_;
};

}  // namespace practice
