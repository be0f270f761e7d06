#include "board/lines.h"

#include <algorithm>

namespace {

// Marks the cells of every run of LineLength or more equal colours along the line through
// cell `first` (0-based) in steps of `step`, `length` cells long.
void MarkRuns(const ColourList& colours, std::int32_t first, std::int32_t step, std::int32_t length,
              std::vector<bool>& inLine) {
    const auto cell = [first, step](std::int32_t at) {
        const std::int32_t index = first + at * step;
        return static_cast<std::size_t>(index);
    };
    std::int32_t runStart = 0;
    for (std::int32_t i = 1; i <= length; ++i) {
        if (i < length && colours[cell(i)] == colours[cell(i - 1)]) continue;
        if (i - runStart >= LineLength) {
            for (std::int32_t at = runStart; at < i; ++at) inLine[cell(at)] = true;
        }
        runStart = i;
    }
}

}  // namespace

std::vector<bool> CellsInLines(const ColourList& colours) {
    std::vector<bool> inLine(colours.size(), false);
    for (std::int32_t i = 0; i < BoardSide; ++i) {
        MarkRuns(colours, i * BoardSide, 1, BoardSide, inLine);  // row i
        MarkRuns(colours, i, BoardSide, BoardSide, inLine);      // column i
    }
    return inLine;
}

bool HasLine(const ColourList& colours) {
    const std::vector<bool> inLine = CellsInLines(colours);
    return std::find(inLine.begin(), inLine.end(), true) != inLine.end();
}
