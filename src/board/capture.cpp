#include "board/capture.h"

#include <span>
#include <vector>

#include "board/grouping.h"
#include "board/rest.h"

namespace {

// Walks the grid row by row from the current sample point, recording each cell's
// point. Only x is recomputed at a row change; y is only ever stepped.
void WalkSamplePoints() {
    for (int cell = 0; cell < CellCount; ++cell) {
        Bot.XList.push_back(Bot.sampleX);
        Bot.YList.push_back(Bot.sampleY);
        Bot.sampleX += CellPitch;
        ++Bot.samplesInRow;
        if (Bot.samplesInRow == BoardSide) {
            Bot.sampleY += CellPitch;
            Bot.sampleX = SampleOriginX();
            Bot.samplesInRow = 0;
        }
    }
}

}  // namespace

WindowRect BoardArea() {
    const std::int32_t left = SampleOriginX() - MaxReach;
    const std::int32_t top = SampleOriginY() - MaxReach;
    return {left, top, left + BoardAreaSpan + 1, top + BoardAreaSpan + 1};
}

BoardReadPoints ReadPointsOfCells(std::span<const std::int32_t> cellXs,
                                  std::span<const std::int32_t> cellYs) {
    BoardReadPoints points{{cellXs.begin(), cellXs.end()}, {cellYs.begin(), cellYs.end()}};
    for (std::size_t cell = 0; cell < cellXs.size(); ++cell) {
        AddReachProbes(cellXs[cell], cellYs[cell], points.xs, points.ys);
    }
    return points;
}

bool CaptureBoard() {
    WalkSamplePoints();
    const auto cellXs = std::span(Bot.XList).last(CellCount);
    const auto cellYs = std::span(Bot.YList).last(CellCount);
    const auto [xs, ys] = ReadPointsOfCells(cellXs, cellYs);
    // The display is asked for the lines through the sample points in one go instead
    // of point by point. They are copied within about a millisecond, while a frame
    // stays on the screen for 16 ms or more: a capture rarely mixes two frames, and a
    // mix of a move's last frame with the settled board still shows the tiles that
    // were off their cells.
    ColourList read(xs.size());
    if (!ReadScreenPixels(Bot.screenDc, xs, ys, read)) {
        RestartRest();  // nothing was seen: the board must show itself at rest again
        return false;
    }
    const ColourList colours(read.begin(), read.begin() + CellCount);
    ReachList reaches;
    const std::span<const ColourValue> probes(read.begin() + CellCount, read.end());
    for (std::size_t cell = 0; cell < CellCount; ++cell) {
        reaches.push_back(ReachFromProbes(
            colours[cell], probes.subspan(cell * ReachProbesPerCell, ReachProbesPerCell)));
    }
    NoteBoardPicture(colours, reaches, SteadyMilliseconds());
    BuildGroups(PlayableColours());
    ProcessPendingEvents();
    return true;
}
