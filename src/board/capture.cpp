#include "board/capture.h"

#include <span>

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

void CaptureBoard() {
    WalkSamplePoints();
    // All 64 colours come from one copy of the screen, so an animating board cannot mix
    // two moments, and the display is asked once instead of 64 times.
    ColourList colours(CellCount);
    const std::span<const std::int32_t> xs(Bot.XList);
    const std::span<const std::int32_t> ys(Bot.YList);
    ReadScreenPixels(Bot.screenDc, xs.last(CellCount), ys.last(CellCount), colours);
    NoteBoardPicture(colours, SteadyMilliseconds());
    BuildGroups(colours);
    ProcessPendingEvents();
}
