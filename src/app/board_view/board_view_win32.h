#pragma once
// The board view: a small window beside the panel that shows the board as the helper read
// it at its last look (board_reading.h), drawn with GDI like the panel.

#include <windows.h>

// Opens the view, where it was last or else beside the panel, or closes it. On the panel's
// thread.
void ToggleBoardView(HWND panel);
// Whether the view is open now.
bool BoardViewShown();
// A cycle has left a new reading: the view shows it.
void OnBoardReadingChanged();
