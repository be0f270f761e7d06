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

// Whether the game takes messages, asked before a move's or a button's clicks and waited
// for a moment at most. A hung game's picture holds still, even mid-animation, and so
// looks at rest; its queue would keep the clicks until it answers again and then play
// them on whatever it shows. A game found not answering is not asked again, and takes no
// click, until ResetAnswerCheck.
bool GameAnswersClicks(WindowHandle window);
// How long an ask waits. Short enough that Stop and a close, which wait for the cycle in
// progress, still answer at once; long enough for a game busy with a frame or two.
inline constexpr int GameAnswerLimitMs = 200;
bool GameFoundNotAnswering();
// A new look at the game: not asked yet.
void ResetAnswerCheck();
