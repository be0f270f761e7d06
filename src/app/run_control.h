#pragma once
// Handlers of the control window: start-up page, Start, Stop and the end of the program.

// The game's window title; exact, letter case ignored.
inline constexpr const char* GameWindowTitle = "Quelmar角色版";

void OnWindowCreated();
void OnStart();
void OnStop();
void OnWindowClosing();
