#pragma once
// The panel's controls that play and the settings write, as the control window made them.

#include <windows.h>

struct PanelControls {
    HWND autoReadyBox;
    HWND startButton;
    HWND stopButton;
    HWND statusLine;
    HWND sessionLine;
    HWND hint;  // a tooltip with the panel and its controls as its tools
};
// Once the controls exist, before any of app/panel.h is called.
void AttachPanelControls(const PanelControls& controls);
