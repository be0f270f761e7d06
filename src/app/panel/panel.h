#pragma once
// The panel's controls as play and the settings set them: the buttons, the status and
// session lines, the hint over the panel and the auto-ready box. The control window
// provides them (panel_win32.cpp); the native tests, the fake desktop.

void SetStartButtonEnabled(bool enabled);
void SetStopButtonEnabled(bool enabled);

// The status line under the buttons; UTF-8.
void SetStatusText(const char* utf8Text);

// The line under the status line that tells of the run: its figures while playing and
// after it, the start/stop hotkey before the first run; UTF-8.
void SetSessionText(const char* utf8Text);

// The hint that shows while the pointer rests on the panel, on its controls too; UTF-8.
void SetPanelHint(const char* utf8Text);

// Ticks or unticks the auto-ready box without it telling of a click.
void SetAutoReadyTicked(bool ticked);
