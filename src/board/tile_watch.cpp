#include "board/tile_watch.h"

#include <array>
#include <span>

#include "board/capture.h"
#include "board/near_shades.h"
#include "board/rest.h"
#include "board/tile_reach.h"
#include "desktop/desktop.h"
#include "state/bot_state.h"

namespace {

// A frame of the slowest games lasts about this long; looking more often reads the same frame.
constexpr std::int32_t WatchStepMs = 10;
// A tile drawn at a sub-pixel offset may reach a pixel further from frame to frame while it
// stands still; one sliding away reaches two or more within a frame or two.
constexpr int ReachGainOfMotion = 2;

bool LeftItsPlace(ColourValue colourBefore, const TileReach& reachBefore, ColourValue colour,
                  const TileReach& reach) {
    if (colour != colourBefore && !NearShades(colour, colourBefore)) return true;
    for (std::size_t side = 0; side < ReachDirections; ++side) {
        if (reach[side] >= reachBefore[side] + ReachGainOfMotion) return true;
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
