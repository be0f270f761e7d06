#include "board/tile_pictures.h"

#include <algorithm>
#include <cmath>

#include "fake/desktop_fake.h"
#include "support/game_geometry.h"

namespace tile_pictures {
namespace {

constexpr std::int32_t CentreFromSampleX = 2;
constexpr std::int32_t CentreFromSampleY = 11;
constexpr std::int32_t GemHalf = 22;
constexpr std::int32_t FlatHalf = 20;  // 40 x 40 faces, 8 px gaps
constexpr std::int32_t TouchingHalf = geometry::CellPitch / 2;
constexpr std::int32_t TableHalf = 16;
constexpr std::int32_t EdgeWidth = 2;
constexpr std::int32_t PatchHalf = 1;  // a picture's flat patch: 3 x 3 px
constexpr std::int32_t StripeWidth = 3;
constexpr ColourValue Background = 0x000000;  // the fake screen's own colour
constexpr ColourValue Glint = 0xF0F0F0;
constexpr ColourValue Spark = 0xFFFFFF;
constexpr ColourValue Particle = 0x806040;
constexpr ColourValue Hover = 0x40C0F0;
constexpr ColourValue Mark = 0xE0E0E0;
constexpr ColourValue Kinds[] = {0x3C31E0, 0x4BB43C, 0x1AD8FF, 0xF07C4A, 0xC83D9B};
constexpr std::int32_t SparkHalf = 1;
constexpr std::int32_t GlintFrom = 10;  // the band's pixels lie this far (x + y) from the
constexpr std::int32_t GlintTo = 18;    // tile's corner
constexpr std::int32_t GlintBandHeight = 6;
constexpr std::int32_t GlintStopAboveCentre = 12;
constexpr std::int32_t MarkWidth = 3;
constexpr std::int32_t FrameWidth = 2;

TileStyle style = TileStyle::Gem;

std::int32_t TileHalf() {
    switch (style) {
        case TileStyle::Flat:
            return FlatHalf;
        case TileStyle::FlatTouching:
            return TouchingHalf;
        case TileStyle::Gem:
        case TileStyle::Picture:
            break;
    }
    return GemHalf;
}

std::int32_t Gap() { return geometry::CellPitch - 2 * TileHalf(); }

struct Box {
    std::int32_t left, top, right, bottom;  // right and bottom excluded
};

// Gems and pictures lie with their sample point off their centre, as the practice game's
// do; flat squares lie centred on it.
bool CentredOnSample() { return style == TileStyle::Flat || style == TileStyle::FlatTouching; }
std::int32_t CentreX(int cell) {
    return geometry::CellX(0, cell) + (CentredOnSample() ? 0 : CentreFromSampleX);
}
std::int32_t CentreY(int cell) {
    return geometry::CellY(0, cell) + (CentredOnSample() ? 0 : CentreFromSampleY);
}

Box TileBox(int cell, std::int32_t dx = 0, std::int32_t dy = 0, std::int32_t grow = 0) {
    const std::int32_t x = CentreX(cell) + dx;
    const std::int32_t y = CentreY(cell) + dy;
    const std::int32_t half = TileHalf() + grow;
    return {x - half, y - half, x + half, y + half};
}

// The tiles and the gaps around them.
Box BoardBox() {
    const Box first = TileBox(1);
    const Box last = TileBox(geometry::CellCount);
    const std::int32_t margin = std::max(Gap(), EdgeWidth);
    return {first.left - margin, first.top - margin, last.right + margin, last.bottom + margin};
}

void Fill(const Box& box, ColourValue colour) {
    for (std::int32_t y = box.top; y < box.bottom; ++y) {
        for (std::int32_t x = box.left; x < box.right; ++x) fake::SetPixel(x, y, colour);
    }
}

ColourValue Scaled(ColourValue colour, double factor) {
    ColourValue scaled = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const double channel = static_cast<double>((colour >> shift) & 0xFFu) * factor;
        scaled |= static_cast<ColourValue>(std::clamp(std::lround(channel), 0L, 255L)) << shift;
    }
    return scaled;
}

}  // namespace

ColourValue KindAt(int cell) {
    const int row = (cell - 1) / geometry::BoardSide;
    const int column = (cell - 1) % geometry::BoardSide;
    return Kinds[(row + 2 * column) % 5];
}

void SetTileStyle(TileStyle newStyle) { style = newStyle; }

namespace {

// The tile's pixel at (x, y) from its sample point, for a tile grown by the pixels.
ColourValue TilePixel(ColourValue colour, std::int32_t fromSampleX, std::int32_t fromSampleY,
                      const Box& tile, std::int32_t x, std::int32_t y, std::int32_t grow) {
    switch (style) {
        case TileStyle::Flat:
        case TileStyle::FlatTouching:
            return colour;
        case TileStyle::Picture:
            if (std::abs(fromSampleX) <= PatchHalf && std::abs(fromSampleY) <= PatchHalf) {
                return colour;
            }
            // Diagonal stripes in two shades: no pixel of the pattern has the kind's colour.
            return ((fromSampleX + fromSampleY + 64) / StripeWidth) % 2 == 0 ? Scaled(colour, 0.6)
                                                                             : Scaled(colour, 0.8);
        case TileStyle::Gem:
            break;
    }
    const std::int32_t half = TileHalf() + grow;
    const std::int32_t fromCentreX = x - (tile.left + half);
    const std::int32_t fromCentreY = y - (tile.top + half);
    const std::int32_t table = TableHalf + grow;
    if (std::abs(fromCentreX + 0.5) < table && std::abs(fromCentreY + 0.5) < table) return colour;
    if (x < tile.left + EdgeWidth || y < tile.top + EdgeWidth) return Scaled(colour, 1.3);
    return Scaled(colour, 0.7);
}

void PaintTileBox(int cell, ColourValue colour, std::int32_t dx, std::int32_t dy,
                  std::int32_t grow) {
    const Box place = TileBox(cell);
    const std::int32_t clear = Gap() / 2 + grow;
    Fill({place.left - clear, place.top - clear, place.right + clear, place.bottom + clear},
         Background);
    const Box tile = TileBox(cell, dx, dy, grow);
    const Box board = BoardBox();
    const std::int32_t sampleX = geometry::CellX(0, cell) + dx;
    const std::int32_t sampleY = geometry::CellY(0, cell) + dy;
    for (std::int32_t y = std::max(tile.top, board.top); y < std::min(tile.bottom, board.bottom);
         ++y) {
        for (std::int32_t x = std::max(tile.left, board.left);
             x < std::min(tile.right, board.right); ++x) {
            fake::SetPixel(x, y, TilePixel(colour, x - sampleX, y - sampleY, tile, x, y, grow));
        }
    }
}

}  // namespace

void PaintTile(int cell, ColourValue colour, std::int32_t dx, std::int32_t dy) {
    PaintTileBox(cell, colour, dx, dy, 0);
}

void PaintHole(int cell) { PaintTile(cell, Background); }

void PaintGrownTile(int cell, ColourValue colour, std::int32_t grow) {
    PaintTileBox(cell, colour, 0, 0, grow);
}

void PaintSettledBoard() {
    for (int cell = 1; cell <= geometry::CellCount; ++cell) PaintTile(cell, KindAt(cell));
}

ColourValue Faded(ColourValue colour, double amount) { return Scaled(colour, 1.0 - amount); }

void PaintGlintOverCorner(int cell) {
    const Box tile = TileBox(cell);
    for (std::int32_t y = tile.top; y < tile.bottom; ++y) {
        for (std::int32_t x = tile.left; x < tile.right; ++x) {
            const std::int32_t along = (x - tile.left) + (y - tile.top);
            if (along >= GlintFrom && along <= GlintTo) fake::SetPixel(x, y, Glint);
        }
    }
}

void PaintGlintAcrossTop(int cell, std::int32_t reach) {
    const Box tile = TileBox(cell);
    const std::int32_t bottom = std::min(tile.top + reach, CentreY(cell) - GlintStopAboveCentre);
    Fill({tile.left, std::max(tile.top, bottom - GlintBandHeight), tile.right, bottom}, Glint);
}

void PaintSparkle(int cell, std::int32_t dx, std::int32_t dy) {
    const std::int32_t x = CentreX(cell) + dx;
    const std::int32_t y = CentreY(cell) + dy;
    Fill({x - SparkHalf, y - SparkHalf, x + SparkHalf + 1, y + SparkHalf + 1}, Spark);
}

void PaintParticleInGapRightOf(int cell) {
    const Box tile = TileBox(cell);
    Fill({tile.right + 1, tile.top + 10, tile.right + 3, tile.top + 12}, Particle);
}

void PaintHoverFrame(int cell) {
    const Box t = TileBox(cell);
    const std::int32_t w = FrameWidth;
    Fill({t.left - w, t.top - w, t.right + w, t.top}, Hover);
    Fill({t.left - w, t.bottom, t.right + w, t.bottom + w}, Hover);
    Fill({t.left - w, t.top, t.left, t.bottom}, Hover);
    Fill({t.right, t.top, t.right + w, t.bottom}, Hover);
}

void PaintSelectionMark(int cell) {
    const Box t = TileBox(cell);
    const std::int32_t w = MarkWidth;
    Fill({t.left, t.top, t.right, t.top + w}, Mark);
    Fill({t.left, t.bottom - w, t.right, t.bottom}, Mark);
    Fill({t.left, t.top, t.left + w, t.bottom}, Mark);
    Fill({t.right - w, t.top, t.right, t.bottom}, Mark);
}

}  // namespace tile_pictures
