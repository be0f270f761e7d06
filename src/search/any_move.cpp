// The last pass: any swap that completes a line, for the boards the patterns cannot
// read (a gap in a column with the third tile beside it, a column pair with another tile
// of its colour between them in cell order, column-1 tiles that the patterns skip).

#include <array>

#include "desktop/desktop.h"
#include "search/cell_geometry.h"
#include "search/pair_scan.h"
#include "search/passes.h"
#include "state/bot_state.h"
#include "state/text_values.h"

namespace {

constexpr int NoColour = -1;  // a cell that no group lists
constexpr std::int32_t LineLength = 3;
// The tile moved into the target comes from above, left, right, below, in this order.
constexpr std::array<std::int32_t, 4> CandidateSteps = {StepUp, StepLeft, StepRight, StepDown};

// A group's position in Bot.GroupList stands for its colour.
using CellColours = std::array<int, CellCount>;

CellColours ColoursFromGroups() {
    CellColours colours;
    colours.fill(NoColour);
    for (std::size_t group = 0; group < Bot.GroupList.size(); ++group) {
        for (const Text& token : SplitText(Bot.GroupList[group])) {
            const std::int32_t cell = TextToInt(token);
            if (IsCell(cell)) colours[cell - 1] = static_cast<int>(group);
        }
    }
    return colours;
}

// Board after swapping target and candidate, seen one cell at a time.
struct SwappedBoard {
    const CellColours& colours;
    std::int32_t target;
    std::int32_t candidate;

    int ColourOf(std::int32_t cell) const {
        if (cell == target) return colours[candidate - 1];
        if (cell == candidate) return colours[target - 1];
        return colours[cell - 1];
    }

    // Cells of the target's new colour running from the target by step, the target
    // excluded; a sideways run stops at the end of the row.
    std::int32_t RunFromTarget(std::int32_t step) const {
        const int colour = ColourOf(target);
        std::int32_t run = 0;
        for (std::int32_t cell = target + step; IsCell(cell) && ColourOf(cell) == colour;
             cell += step) {
            if ((step == StepLeft || step == StepRight) && RowOf(cell) != RowOf(target)) break;
            ++run;
        }
        return run;
    }

    bool MakesLineThroughTarget() const {
        const std::int32_t across = 1 + RunFromTarget(StepLeft) + RunFromTarget(StepRight);
        const std::int32_t down = 1 + RunFromTarget(StepUp) + RunFromTarget(StepDown);
        return across >= LineLength || down >= LineLength;
    }
};

bool IsRealMove(const CellColours& colours, std::int32_t target, std::int32_t candidate) {
    const int targetColour = colours[target - 1];
    const int candidateColour = colours[candidate - 1];
    if (targetColour == NoColour || candidateColour == NoColour) return false;
    if (targetColour == candidateColour) return false;
    return SwappedBoard{colours, target, candidate}.MakesLineThroughTarget();
}

}  // namespace

bool AnyMove() {
    const CellColours colours = ColoursFromGroups();
    for (std::int32_t target = 1; target <= CellCount; ++target) {
        for (const std::int32_t step : CandidateSteps) {
            const std::int32_t candidate = target + step;
            if (!AreNeighbours(target, candidate)) continue;
            if (IsRealMove(colours, target, candidate) && PlayMove(target, candidate)) {
                return true;
            }
        }
    }
    ProcessPendingEvents();
    return false;
}
