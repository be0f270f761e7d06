#pragma once
// The game window's display scale as learnt at Start, for the screen pixel reads.

#include "desktop/screen_mapping.h"

// The mapping from the game window's own units to real screen pixels; the identity
// until a scale was measured, and whenever it could not be.
ScreenMapping CurrentScreenMapping();
