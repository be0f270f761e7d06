#include "board/grouping.h"

void BuildGroups(const ColourList&) {}
GroupText CellsOfColour(ColourValue, const ColourList&) { return {}; }
bool IsGroupListed(int) { return false; }
