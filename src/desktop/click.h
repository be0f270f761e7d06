#pragma once
// One left click posted to the game window, without moving the real mouse.

#include <cstdint>

#include "desktop/desktop.h"

// Posts move, press and release at (x, y) to the window with short random pauses. The
// point is in the window's own coordinates, from its outer top-left corner, as the game
// has always been sent them. When the game refuses a message, the click ends there, and
// from then on until ResetClicks no click is posted: every further one would be refused.
void ClickAt(WindowHandle window, std::int32_t x, std::int32_t y);
// Whether the game has refused a click since ResetClicks.
bool ClicksRefused();
// A new run: the game has refused nothing yet.
void ResetClicks();
