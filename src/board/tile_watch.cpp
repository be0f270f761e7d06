#include "board/tile_watch.h"

#include <algorithm>
#include <array>
#include <span>

#include "board/capture.h"
#include "board/near_shades.h"
#include "board/rest.h"
#include "board/tile_reach.h"
#include "desktop/desktop.h"
#include "state/bot_state.h"

namespace {

// A display frame lasts about 16 ms: looking this often sees each one.
constexpr std::int32_t WatchStepMs = 10;
// A tile drawn at a sub-pixel offset may reach a pixel further from frame to frame while it
// stands still; one sliding away reaches two or more further within a frame or two.
constexpr int ReachGainOfMotion = 2;

// Up and down, left and right: each side's opposite is its neighbour in ReachDirections.
std::size_t Opposite(std::size_t side) { return side ^ 1U; }

bool IsKnownKind(ColourValue colour) {
    return std::any_of(KnownKinds().begin(), KnownKinds().end(), [colour](const TileKind& kind) {
        return kind.colour == colour || NearShades(kind.colour, colour);
    });
}

// A tile sliding off its cell reaches further on the side it goes to and less on the other;
// a tile swapped in place at once shows another kind at the sample point. A light passing
// over the tile, a glow or a hover effect recolours it in no kind's colour, or grows it on
// every side alike.
bool LeftItsPlace(ColourValue colourBefore, const TileReach& reachBefore, ColourValue colour,
                  const TileReach& reach) {
    const bool sameShade = colour == colourBefore || NearShades(colour, colourBefore);
    if (!sameShade && IsKnownKind(colour)) return true;
    if (!sameShade) return false;
    for (std::size_t side = 0; side < ReachDirections; ++side) {
        if (reach[side] >= reachBefore[side] + ReachGainOfMotion &&
            reach[Opposite(side)] <= reachBefore[Opposite(side)]) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool TileLeavesWithin(std::int32_t cell, std::int32_t withinMs) {
    const auto index = static_cast<std::size_t>(cell) - 1;
    if (!IsCell(cell) || SeenColours().size() <= index || SeenReaches().size() <= index ||
        Bot.XList.size() <= index || Bot.YList.size() <= index) {
        SleepMilliseconds(withinMs);
        return false;
    }
    const ColourValue colourBefore = SeenColours()[index];
    const TileReach reachBefore = SeenReaches()[index];
    const std::array x{Bot.XList[index]};
    const std::array y{Bot.YList[index]};
    const auto [xs, ys] = ReadPointsOfCells(x, y);
    ColourList read(xs.size());
    const std::int64_t endMs = SteadyMilliseconds() + withinMs;
    for (;;) {
        // A read that fails shows nothing: the tile is taken to stand, and the second click
        // goes as on a first try.
        if (ReadScreenPixels(Bot.screenDc, xs, ys, read)) {
            const TileReach reach = ReachFromProbes(read[0], std::span(read).subspan(1));
            if (LeftItsPlace(colourBefore, reachBefore, read[0], reach)) return true;
        }
        if (SteadyMilliseconds() >= endMs) return false;
        SleepMilliseconds(WatchStepMs);
    }
}
