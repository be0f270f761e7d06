#pragma once
// What a tile's face is made of while it changes: the settled colours it goes between and
// how it is lit or shifted. Gems and flat tiles need only the colour this comes to at the
// table; a picture tile applies it to every pixel of its pattern.

#include <cstdint>

namespace practice {

// Lightening towards white, then a shift of each channel (clamped to 0..255).
struct Tint {
    double whiten = 0;  // 0: as it is, 1: white
    int red = 0;
    int green = 0;
    int blue = 0;
    bool Any() const { return whiten != 0 || red != 0 || green != 0 || blue != 0; }
};

// Both tints at once: lightening as by one after the other, shifts added.
Tint Combined(const Tint& a, const Tint& b);
std::uint32_t Tinted(std::uint32_t colour, const Tint& tint);

struct TileFace {
    std::uint32_t from = 0;  // a settled tile colour
    std::uint32_t to = 0;    // what it changes into (a fading tile: the board's colour)
    double amount = 0;       // 0: from, 1: to
    Tint tint;
};

// The colour the face shows at its table: the blend, tinted; a tint that changes it is
// moved off the table colours.
std::uint32_t FaceColour(const TileFace& face);

}  // namespace practice
