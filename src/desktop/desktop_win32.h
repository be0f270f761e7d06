#pragma once
// Win32-only parts of the desktop layer that the control window needs.

#include <windows.h>

// Posted to the control window when the chain of cycles has ended, when a cycle has
// reported a new status, and when it has left a new reading for the board view.
inline constexpr UINT ChainEndedMessage = WM_APP + 2;
inline constexpr UINT StatusChangedMessage = WM_APP + 3;
inline constexpr UINT BoardReadingChangedMessage = WM_APP + 6;

// The control window tells the start/stop hotkey by WM_HOTKEY with this identifier.
inline constexpr int StartStopHotkeyId = 1;

// The program's window: the one told of the chain's end and of status changes, that holds
// the hotkey, and whose keyboard navigation pending events go through.
void AttachControlWindow(HWND window);
HWND ControlWindow();

// Hands one message to the control window's keyboard navigation or to its window.
void DispatchWindowMessage(MSG& message);
