#pragma once
// Idle decoration: glints, sparkles, marks, drifting particles, sweeps and the hint's pulse,
// worked out from the time, the tiles on screen, the selection and the cell under the
// pointer. It only adds coloured rectangles to the picture and never feeds back into the game.
//
// The helper reads one pixel per cell. Apart from the hint, which is allowed to recolour
// its tile, and the sweep, which is allowed above its own tile's sample point's row
// (idle_sweep.h), nothing here comes within kKeepOut pixels of any cell's sample point or
// uses a kind's colour; KeptOut enforces both on everything else Decorate returns.

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "animation.h"
#include "board.h"
#include "layout.h"
#include "options.h"

namespace practice {

struct ColourRect {
    Rect rect;
    std::uint32_t colour = 0;  // COLORREF
    friend bool operator==(const ColourRect&, const ColourRect&) = default;
};

// Half the side of the square around each sample point that decoration leaves alone.
constexpr int kKeepOut = 7;

// The pixels within kKeepOut of the cell's sample point (Chebyshev distance).
Rect KeepOutSquare(Cell cell, Frame frame);
// The rectangles with every cell's keep-out square cut out, in colours that are no kind's.
std::vector<ColourRect> KeptOut(const std::vector<ColourRect>& rects, Frame frame);
// The band of the given width just inside a rectangle's edge, as four rectangles.
std::vector<Rect> Ring(const Rect& outer, int width);

struct IdleScene {
    IdleKinds kinds;
    std::uint64_t seed = 0;
    std::uint64_t ms = 0;  // since the game started
    Frame frame;
    TileLook look;
    std::span<const TileSprite> tiles;  // as drawn this frame
    std::optional<Cell> selection;      // none while the board animates
    std::optional<Cell> hover;          // the cell under the last mouse position
};

struct Decoration {
    std::vector<ColourRect> under;  // drawn before the tiles, so tiles always cover it
    std::vector<ColourRect> over;   // drawn over the tiles
};

// Everything but the hint, already kept out.
Decoration Decorate(const IdleScene& scene);

// The hint's tile colour hintMs after it started: brightening and dimming in turn.
std::uint32_t HintColour(std::uint32_t colour, std::uint64_t hintMs);
// A valid swap that moves no locked tile, picked from all of them by the seed and the
// hint's number; none when the board has no such move.
std::optional<std::pair<Cell, Cell>> HintSwap(const Board& board, std::uint64_t seed, int count,
                                              const CellMask& locked = {});
// One tile of that swap.
std::optional<Cell> HintCell(const Board& board, std::uint64_t seed, int count,
                             const CellMask& locked = {});

}  // namespace practice
