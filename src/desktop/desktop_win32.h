#pragma once
// Win32-only parts of the desktop layer that the control window needs.

#include <windows.h>

// Posted to the control window when the chain of cycles has ended, and when a cycle has
// reported a new status.
inline constexpr UINT ChainEndedMessage = WM_APP + 2;
inline constexpr UINT StatusChangedMessage = WM_APP + 3;

// The control window, its two buttons and its status line, for the button states, the
// status text and keyboard navigation while pending events are processed.
void AttachControlWindow(HWND window, HWND startButton, HWND stopButton, HWND statusLine);

// Hands one message to the control window's keyboard navigation or to its window.
void DispatchWindowMessage(MSG& message);
