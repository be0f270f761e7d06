#pragma once
// Win32-only parts of the desktop layer that the control window needs.

#include <windows.h>

// Posted to the control window when the chain of cycles has ended.
inline constexpr UINT ChainEndedMessage = WM_APP + 2;

// The control window and its two buttons, for the button states and for keyboard
// navigation while pending events are processed.
void AttachControlWindow(HWND window, HWND startButton, HWND stopButton);

// Hands one message to the control window's keyboard navigation or to its window.
void DispatchWindowMessage(MSG& message);
