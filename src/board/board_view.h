#pragma once
// Whether the screen shows the game's board where Start measured it.

enum class GameView {
    InView,     // the window stands where it was measured and the screen shows all its board
    OutOfView,  // minimised, hidden, moved or covered: what the screen shows is not the board
    Gone,       // the window no longer exists
    // In view by its windows, but a layered window in front shows something over the
    // board (found only by the check before a move).
    Overlaid,
};

// Looks at Bot.gameWindow against Bot.WindowRect and the windows in front of its board.
// Layered windows in front are taken to show nothing here; the check before a move
// looks at what they show.
GameView LookAtGame();

// The same, and where layered windows stand in front of the board, whether they show
// anything over it. Made just before a move is played, on the board just captured at
// rest.
GameView ConfirmGameInView();
