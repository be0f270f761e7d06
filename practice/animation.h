#pragma once
// What the board shows at a moment of a move's animation. An animation is a row of equally
// long stages; in each stage every tile goes in a straight line from one place and colour to
// another. The window draws each tile returned here as a gem, cut to what is shown of it.

#include <cstdint>
#include <vector>

#include "board.h"
#include "layout.h"

namespace practice {

// A smooth animation asks for a new frame this often, about 60 a second.
constexpr std::uint64_t kFrameMs = 16;

// One tile, in client coordinates: the whole tile where it stands at the moment, and the
// part of it inside the board, which is all that is drawn.
struct TileSprite {
    Rect rect;
    Rect shown;
    std::uint32_t colour = 0;  // COLORREF, the gem's table
    friend bool operator==(const TileSprite&, const TileSprite&) = default;
};

// One tile through one stage. Cells may lie above the board (negative rows) for tiles
// that drop in.
struct TileMotion {
    Cell from;
    Cell to;
    std::uint32_t fromColour = 0;
    std::uint32_t toColour = 0;
};
using AnimationStage = std::vector<TileMotion>;

class MoveAnimation {
  public:
    MoveAnimation(std::vector<AnimationStage> stages, std::uint64_t stageMs);

    std::uint64_t LengthMs() const { return stageMs_ * stages_.size(); }
    // The tiles elapsedMs after the start, in drawing order, each shown where it lies inside
    // the board's area; from LengthMs on, as the last stage ends.
    std::vector<TileSprite> TilesAt(std::uint64_t elapsedMs, Frame frame) const;

  private:
    std::vector<AnimationStage> stages_;
    std::uint64_t stageMs_;
};

// The tiles of a board at rest.
std::vector<TileSprite> BoardTiles(const Board& board, Frame frame);
// Each colour channel moved from `from` towards `to` by the fraction amount (0 to 1).
std::uint32_t BlendColour(std::uint32_t from, std::uint32_t to, double amount);

}  // namespace practice
