#pragma once
// The small dialog in which the user picks a new start/stop hotkey.

#include <windows.h>

// Shows the dialog over the owner until the user has picked a combination the helper
// could take, or cancelled.
void ShowHotkeyDialog(HWND owner);
