#pragma once
// Where the control window goes once Start has placed the game, so that it never covers
// the board and "停止" stays within reach.

#include "desktop/desktop.h"

// The panel's new outer rectangle, of the same size: unchanged when it does not overlap
// the game; otherwise just right of the game where the screen has room, else just below
// it, else in the screen's bottom-right corner, which lies beside the board on any screen
// that holds the game. Always whole on the screen.
WindowRect PlacePanelBesideGame(const WindowRect& panel, const WindowRect& game,
                                const WindowRect& screen);

// Moves the control window by PlacePanelBesideGame, beside the game where it stands.
void KeepPanelBesideGame();
