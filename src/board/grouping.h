#pragma once
// Groups the 64 captured colours into one GroupText per colour.

#include "state/bot_state.h"

// Appends one group text per distinct colour to Bot.GroupList, in the order of each
// colour's first cell.
void BuildGroups(const ColourList& colours);

// The cells whose colour equals the given one, as a group text; empty when none.
GroupText CellsOfColour(ColourValue colour, const ColourList& colours);

// True when an entry of Bot.GroupList has n as its leading cell number.
bool IsGroupListed(int n);
