#pragma once
// Whether the screen shows the game's board where Start measured it, and what follows
// from it: a game back in view is asked to repaint and its board must come to rest again;
// kinds of tile learnt from a picture that was not the game's are forgotten.

#include <cstdint>

#include "desktop/desktop.h"

enum class GameView {
    InView,     // the window stands where it was measured and the screen shows all its board
    OutOfView,  // minimised, hidden, moved or covered: what the screen shows is not the board
    Gone,       // the window no longer exists
    // In view by its windows, but a layered window in front shows something over the
    // board (found only by the check before a move).
    Overlaid,
};

// A new run: the game has just been placed and repainted.
void ResetView();
// Whether a layered window has shown over the board since the game last repainted: play
// waits until the game has repainted without it.
bool BoardOverlaid();

// Looks at Bot.gameWindow against Bot.WindowRect and the windows in front of its board,
// before a capture. Layered windows in front are taken to show nothing here; the check
// before a move looks at what they show. A game back in view is asked to repaint, and
// the rest check starts over: the screen may still show what covered it.
GameView LookAtGame();

// The same, made just before a move is played, on the board just captured at rest, and
// where layered windows stand in front of the board, whether they show anything over it.
// InView only when the picture captured was the game's own: the first picture after a
// layered window showed over the board may be that window's, lingering until the game
// has repainted.
GameView ConfirmGameInView();
