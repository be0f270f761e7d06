#pragma once
// Whether the screen shows the game's board where Start measured it.

enum class GameView {
    InView,     // the window stands where it was measured and the screen shows all its board
    OutOfView,  // minimised, hidden, moved or covered: what the screen shows is not the board
    Gone,       // the window no longer exists
};

// Looks at Bot.gameWindow against Bot.WindowRect and the board's area on the screen.
GameView LookAtGame();
