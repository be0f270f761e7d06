#pragma once
// What the board shows at a moment of a move's animation. An animation is a row of equally
// long stages; in each stage every tile goes in a straight line from one place and colour to
// another. The window draws each tile returned here in the game's look, cut to what is shown
// of it.

#include <cstdint>
#include <optional>
#include <vector>

#include "board.h"
#include "layout.h"
#include "tile_colours.h"
#include "tile_face.h"
#include "tile_look.h"

namespace practice {

// A smooth animation asks for a new frame this often, about 60 a second.
constexpr std::uint64_t kFrameMs = 16;

// One tile, in client coordinates: the whole tile where it stands at the moment, and the
// part of it inside the board, which is all that is drawn.
struct TileSprite {
    TileSprite() = default;
    TileSprite(Rect whole, Rect visible, std::uint32_t table,
               std::optional<TileFace> changing = std::nullopt)
        : rect(whole), shown(visible), colour(table), face(changing) {}

    Rect rect;
    Rect shown;
    std::uint32_t colour = 0;  // COLORREF: a gem's table, a flat face, a picture's patch
    // How a tile that changes or is lit came to its colour; none for a settled tile, whose
    // look follows from the colour alone.
    std::optional<TileFace> face;
    // Two tiles look alike when they cover the same pixels with the same colour at the
    // table: gems and flat tiles draw exactly alike, and a picture differs at most for a
    // moment between two colours.
    friend bool operator==(const TileSprite& a, const TileSprite& b) {
        return a.rect == b.rect && a.shown == b.shown && a.colour == b.colour;
    }
};

// One tile through one stage. Cells may lie above the board (negative rows) for tiles
// that drop in. A tile that shakes stands a few pixels off its cell: the nudges.
struct TileMotion {
    Cell from;
    Cell to;
    std::uint32_t fromColour = 0;
    std::uint32_t toColour = 0;
    Point fromNudge{};
    Point toNudge{};
    // The part of the stage the tile changes in, as fractions of it: before `begin` it
    // stands as it starts, from `end` on as it ends. Most tiles change all stage long.
    double begin = 0;
    double end = 1;
    // A tile that fades out on its own is gone, no longer drawn, once its fade is done.
    bool vanishes = false;
    // A tile that falls starts from rest at the stage's start and drops under gravity
    // (gravity.h) until it reaches `to`, where it stops; begin and end do not apply.
    bool falls = false;
    // A tile that shrinks is drawn smaller around its own centre through its part of the
    // stage, down to nothing; with `vanishes` it is gone from then on.
    bool shrinks = false;
};
using AnimationStage = std::vector<TileMotion>;

class MoveAnimation {
  public:
    // stills 0: every moment shows the stage as it stands then; N: each stage shows N
    // still pictures in turn, in equal shares of it, each the stage at the end of its share.
    MoveAnimation(std::vector<AnimationStage> stages, std::uint64_t stageMs, int stills = 0);
    // Stages of their own lengths, stageMs[i] for stages[i] (each at least 1 ms).
    MoveAnimation(std::vector<AnimationStage> stages, const std::vector<std::uint64_t>& stageMs,
                  int stills = 0);
    // More stages after the last, each stageMs long (at least 1 ms).
    void Append(std::vector<AnimationStage> stages, std::uint64_t stageMs);

    std::uint64_t LengthMs() const { return ends_.empty() ? 0 : ends_.back(); }
    // When the still picture shown at elapsedMs gives way to the next: the next still's
    // start with stills, else the next stage's.
    std::uint64_t NextStillMs(std::uint64_t elapsedMs) const;
    // The tiles elapsedMs after the start, in drawing order, each shown where it lies inside
    // the board's area; from LengthMs on, as the last stage ends.
    std::vector<TileSprite> TilesAt(std::uint64_t elapsedMs, Frame frame,
                                    const TileLook& look = {}) const;

  private:
    // The stage shown at elapsedMs: the last one from LengthMs on.
    size_t StageAt(std::uint64_t elapsedMs) const;
    std::uint64_t StageStart(size_t stage) const { return stage == 0 ? 0 : ends_[stage - 1]; }
    std::uint64_t StageLength(size_t stage) const { return ends_[stage] - StageStart(stage); }
    // How far through its stage elapsedMs is, 0 to 1, as the stage's picture shows it.
    double StageAmount(size_t stage, std::uint64_t elapsedMs) const;

    std::vector<AnimationStage> stages_;
    std::vector<std::uint64_t> ends_;  // each stage's end, from the animation's start
    std::uint64_t stills_;
};

// The tiles of a board at rest (kinds' palette colours only: no lone tiles).
std::vector<TileSprite> BoardTiles(const Board& board, Frame frame);
std::vector<TileSprite> BoardTiles(const Board& board, Frame frame, const TileLook& look,
                                   const KindColours& colours);
// Each colour channel moved from `from` towards `to` by the fraction amount (0 to 1).
std::uint32_t BlendColour(std::uint32_t from, std::uint32_t to, double amount);

}  // namespace practice
