#pragma once
// One left click posted to the game window, without moving the real mouse.

#include <cstdint>

// Posts move, press and release at (x, y) to Bot.gameWindow with short random pauses.
void ClickAt(std::int32_t x, std::int32_t y);
