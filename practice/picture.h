#pragma once
// The board's picture as pixels: the board's ground, particles, tiles, the selection and the
// decoration over them, drawn into a plain buffer of COLORREF values. The window only
// copies the buffer to the screen, so what it shows is what the tests here see.

#include <cstdint>
#include <optional>
#include <vector>

#include "animation.h"
#include "decoration.h"
#include "layout.h"
#include "subpixel.h"
#include "tile_look.h"
#include "tile_picture.h"

namespace practice {

// Everything the board shows at one moment.
struct BoardPicture {
    TileLook look;
    std::vector<TileSprite> tiles;       // as drawn, the hint's glow included
    std::optional<Cell> plainSelection;  // the still ring, when marks are off
    std::vector<ColourRect> under;       // decoration below the tiles
    std::vector<ColourRect> over;        // decoration above them
    // Each cell's own look with --subpixel; none: every cell is drawn alike.
    std::optional<SubpixelLook> subpixel;
};

// A rectangle of client pixels.
class Canvas {
  public:
    explicit Canvas(Rect area = {});
    // Moves the canvas over another area, keeping its memory where it can; the pixels are
    // left undefined until drawn.
    void Cover(Rect area);

    const Rect& Area() const { return area_; }
    // Row after row, left to right, area's width per row.
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
    // The colour at a client point inside the area.
    std::uint32_t At(Point p) const;

    // All cut to the area; the tiles are drawn only where shown.
    void Fill(const Rect& rect, std::uint32_t colour);
    // A gem as large as the tile's rectangle; its table as `table` says, else plain.
    void DrawGem(const Rect& tile, const Rect& shown, std::uint32_t colour);
    void DrawGem(const Rect& tile, const Rect& shown, std::uint32_t colour, const TableLook& table);
    // A tile in the look; sampleOffset is where the helper samples from a tile's top-left
    // corner, by which a picture's patch is placed (in the middle of a grown tile's margin).
    // Its flat area (table, face or patch) as `table` says, else plain.
    void DrawTile(const TileSprite& tile, const TileLook& look, Point sampleOffset);
    void DrawTile(const TileSprite& tile, const TileLook& look, Point sampleOffset,
                  const TableLook& table);

  private:
    void DrawFlat(const TileSprite& tile, const TableLook& table);
    void DrawPicture(const TileSprite& tile, Point patch, const TableLook& table);

    Rect area_;
    int width_;
    std::vector<std::uint32_t> pixels_;
    PatternCache patterns_;
};

// Draws the board's picture over the board's area.
void DrawBoard(Canvas& canvas, const BoardPicture& picture, Frame frame);

}  // namespace practice
