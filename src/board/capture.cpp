#include "board/capture.h"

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

// The motion grid over the board, after the sample points already in xs and ys.
void AddMotionProbes(std::vector<std::int32_t>& xs, std::vector<std::int32_t>& ys) {
    const WindowRect area = BoardArea();
    for (std::int32_t dy = 0; dy <= MotionGridSpan; dy += MotionProbePitch) {
        for (std::int32_t dx = 0; dx <= MotionGridSpan; dx += MotionProbePitch) {
            xs.push_back(area.left + dx);
            ys.push_back(area.top + dy);
        }
    }
}

}  // namespace

WindowRect BoardArea() {
    const std::int32_t left = SampleOriginX() - TileReach;
    const std::int32_t top = SampleOriginY() - TileReach;
    return {left, top, left + MotionGridSpan + 1, top + MotionGridSpan + 1};
}

void CaptureBoard() {
    WalkSamplePoints();
    std::vector<std::int32_t> xs(Bot.XList.end() - CellCount, Bot.XList.end());
    std::vector<std::int32_t> ys(Bot.YList.end() - CellCount, Bot.YList.end());
    AddMotionProbes(xs, ys);
    // Every point comes from one copy of the screen, so an animating board cannot mix
    // two moments, and the display is asked once instead of point by point.
    ColourList read(xs.size());
    ReadScreenPixels(Bot.screenDc, xs, ys, read);
    const ColourList colours(read.begin(), read.begin() + CellCount);
    const ColourList motionGrid(read.begin() + CellCount, read.end());
    NoteBoardPicture(colours, motionGrid, SteadyMilliseconds());
    BuildGroups(colours);
    ProcessPendingEvents();
}
