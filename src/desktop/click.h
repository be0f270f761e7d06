#pragma once
// One left click posted to the game window, without moving the real mouse.

#include <cstdint>

// Posts move, press and release at (x, y) to Bot.gameWindow with short random pauses.
// When the game refuses a message, the click ends there and Bot.clicksRefused is set;
// from then on no click is posted.
void ClickAt(std::int32_t x, std::int32_t y);
