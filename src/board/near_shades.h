#pragma once
// Colours a unit apart taken as one shade. A game that draws its tile pictures anti-aliased
// at fractions of a pixel may show one kind's centre a unit of colour off in some cells: by
// exact colour those tiles match nothing, and a board whose only moves mix the two shades
// would never be played.

#include "state/bot_state.h"

// Whether the two are colours read from tiles, within a unit of each other in every channel.
bool NearShades(ColourValue a, ColourValue b);

// The colours with each one within a unit, in every channel, of an earlier one in cell order
// replaced by that one. A cell left out of play, or read off the screen, keeps its value.
ColourList MergeNearShades(const ColourList& colours);
