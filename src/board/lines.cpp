#include "board/lines.h"

namespace {

// True when the line through cell `first` (0-based) in steps of `step` holds a run of
// LineLength equal colours within `length` cells.
bool HasRun(const ColourList& colours, std::int32_t first, std::int32_t step, std::int32_t length) {
    std::int32_t run = 1;
    for (std::int32_t i = 1; i < length; ++i) {
        const auto cell = static_cast<std::size_t>(first + i * step);
        const auto before = static_cast<std::size_t>(first + (i - 1) * step);
        run = colours[cell] == colours[before] ? run + 1 : 1;
        if (run >= LineLength) return true;
    }
    return false;
}

}  // namespace

bool HasLine(const ColourList& colours) {
    for (std::int32_t i = 0; i < BoardSide; ++i) {
        if (HasRun(colours, i * BoardSide, 1, BoardSide)) return true;  // row i
        if (HasRun(colours, i, BoardSide, BoardSide)) return true;      // column i
    }
    return false;
}
