#pragma once
// Colours as Windows COLORREF values (0x00BBGGRR), kept here so the rules side can log
// them and tests can check them without the Windows headers.

#include <array>
#include <cstdint>

#include "board.h"

namespace practice {

constexpr std::uint32_t Colour(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    constexpr int kGreenShift = 8;
    constexpr int kBlueShift = 16;
    return red | (green << kGreenShift) | (blue << kBlueShift);
}

// The ready button's exact colour, which the helper looks for.
constexpr std::uint32_t kReadyColour = 0xA03800;
constexpr std::uint32_t kBackgroundColour = Colour(0x22, 0x24, 0x2C);
constexpr std::uint32_t kTextColour = Colour(0xF0, 0xF0, 0xF0);
constexpr std::uint32_t kSelectionColour = Colour(0xFF, 0xFF, 0xFF);
constexpr std::uint32_t kBoardFrameColour = Colour(0x3A, 0x3D, 0x4A);

constexpr int kPaletteSize = kMaxKinds + kMaxSpecialKinds;

// One solid colour per tile kind: the ordinary kinds, then the rare special ones.
constexpr std::array<std::uint32_t, kPaletteSize> kTileColours = {
    Colour(0xE0, 0x3C, 0x31),  // red
    Colour(0x3C, 0xB4, 0x4B),  // green
    Colour(0xFF, 0xD8, 0x1A),  // yellow
    Colour(0x4A, 0x7C, 0xF0),  // blue
    Colour(0x9B, 0x3D, 0xC8),  // purple
    Colour(0xF5, 0x82, 0x31),  // orange
    Colour(0x46, 0xE0, 0xE0),  // cyan
    Colour(0xF0, 0x5A, 0xB4),  // pink
    Colour(0xE7, 0xE7, 0xEF),  // pearl (special)
    Colour(0x80, 0x80, 0x00),  // olive (special)
};

}  // namespace practice
