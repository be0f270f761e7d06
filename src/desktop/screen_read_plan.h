#pragma once
// Which parts of the screen to copy so that every point of a capture is read. Copying
// costs in proportion to the pixels copied (about 27 ns a pixel under Wine, 4.4 ms for
// the 400 x 400 pixels around a board), while a capture needs only lines through its
// sample points: rows and columns with many points are copied as one-pixel strips (16
// strips of a board: 1.4 ms), and the rest as the rectangle around them. The strips
// are copied one after another, so the rows are copied a second time at the end, to
// tell a capture that mixed two frames.
// Platform-neutral arithmetic only.

#include <cstdint>
#include <span>
#include <vector>

#include "desktop/desktop.h"

// A row or column needs this many points to be copied as a strip of its own.
inline constexpr std::size_t MinPointsPerStrip = 16;

// One rectangle of the screen (right and bottom excluded) and where its copy goes in the
// buffer.
struct ScreenPiece {
    WindowRect source;
    std::int32_t bufferX = 0;
    std::int32_t bufferY = 0;
};

struct ScreenReadPlan {
    std::vector<ScreenPiece> pieces;
    // The first rowPieces pieces are rows, copied once more after all the pieces into
    // the buffer's rows from recheckY on: when a copy differs, the screen changed while
    // the pieces were copied one after another.
    std::size_t rowPieces = 0;
    std::int32_t recheckY = 0;
    std::int32_t bufferWidth = 0;
    std::int32_t bufferHeight = 0;
    // For each point, its pixel's index in the buffer (row by row); -1 off the screen.
    std::vector<std::int64_t> pointIndex;
};

// Plans the copy of every point that lies on the screen.
ScreenReadPlan PlanScreenRead(std::span<const std::int32_t> xs, std::span<const std::int32_t> ys,
                              const WindowRect& screen);
