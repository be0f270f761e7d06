#pragma once
// Win32-only parts of the desktop layer that the control window needs.

#include <windows.h>

// Posted to the control window when the chain of cycles has ended, and when a cycle has
// reported a new status.
inline constexpr UINT ChainEndedMessage = WM_APP + 2;
inline constexpr UINT StatusChangedMessage = WM_APP + 3;

// The control window tells the start/stop hotkey by WM_HOTKEY with this identifier.
inline constexpr int StartStopHotkeyId = 1;

// The control window and the controls the core writes, for their states and texts and
// for keyboard navigation while pending events are processed.
struct ControlWindowParts {
    HWND window;
    HWND autoReadyBox;
    HWND startButton;
    HWND stopButton;
    HWND statusLine;
    HWND sessionLine;
    HWND hint;  // a tooltip with the panel and its controls as its tools
};
void AttachControlWindow(const ControlWindowParts& parts);

// Hands one message to the control window's keyboard navigation or to its window.
void DispatchWindowMessage(MSG& message);
