#pragma once
// One left click on the game window: posted to it without moving the real mouse, as
// always, or made with the real pointer and button for a game that reads the cursor or raw
// input and so takes no posted click.

#include <cstdint>
#include <optional>

#include "desktop/desktop.h"

// Posts move, press and release at (x, y) to the window with short random pauses. The
// point is in the window's own coordinates, from its outer top-left corner, as the game
// has always been sent them. When the game refuses a message, the click ends there, and
// from then on until ResetClicks no click is posted: every further one would be refused.
void ClickAt(WindowHandle window, std::int32_t x, std::int32_t y);
// Whether the game has refused a click since ResetClicks.
bool ClicksRefused();
// A new run: the game has refused nothing yet, and the user's hand is off the mouse.
void ResetClicks();

// Clicks by the real mouse from now on, or posted again; from any thread.
void SetClicksByMouse(bool byMouse);
bool ClicksByMouse();
// By the real mouse, ClickAt moves the pointer to the point and presses the button there,
// with the same pauses. It sends nothing while the user's hand is on the mouse: the pointer
// is not where the helper left it, or a button is held. From then on until the mouse
// has rested a while (UserHandOnMouse), ClickAt sends no click.
bool UserHandOnMouse();
// Remembers where the user left the pointer, and puts it back there once the move's
// clicks are made, unless the user's hand has taken it meanwhile. Nothing when clicks are
// posted.
class PointerGivenBack {
  public:
    PointerGivenBack();
    ~PointerGivenBack();
    PointerGivenBack(const PointerGivenBack&) = delete;
    PointerGivenBack& operator=(const PointerGivenBack&) = delete;

  private:
    std::optional<PointerPlace> usersPlace_;
};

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
