#include "search/marked_cells.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "state/cell_number.h"

namespace {

// The cells marked on the board being searched.
struct MarkedCellsRecord {
    std::vector<std::int32_t> cells;  // 1..64
    bool avoided = false;             // whether first clicks next to them are avoided now
};
MarkedCellsRecord Marked;

bool Neighbours(std::int32_t a, std::int32_t b) {
    if (RowOf(a) == RowOf(b)) return std::abs(a - b) == 1;
    return ColumnOf(a) == ColumnOf(b) && std::abs(a - b) == BoardSide;
}

}  // namespace

void ClearMarkedCells() { Marked = {}; }

void NoteMarkedCells(std::vector<std::int32_t> cells) {
    Marked.avoided = !cells.empty();
    Marked.cells = std::move(cells);
}

bool AvoidingMarkedCells() { return Marked.avoided; }

void StopAvoidingMarkedCells() { Marked.avoided = false; }

bool FirstClickAvoided(std::int32_t target) {
    return Marked.avoided &&
           std::any_of(Marked.cells.begin(), Marked.cells.end(),
                       [target](std::int32_t cell) { return Neighbours(cell, target); });
}
