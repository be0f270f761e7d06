#pragma once
// Handlers of the control window: start-up page, Start, Stop and the end of the program.

// The game's window title; exact, letter case ignored.
inline constexpr const char* GameWindowTitle = "Quelmar角色版";

void OnWindowCreated();
void OnStart();
void OnStop();
void OnWindowClosing();
// The auto-ready box was ticked or unticked.
void OnAutoReadyChanged(bool ticked);
// The tray's 用鼠标点击 was chosen: clicks go by the real mouse, or are posted again.
void OnMouseClicksChanged();
// The chain of cycles has ended: Start may begin a new one, and the status line says why.
void OnChainEnded();
// A cycle has reported a new status.
void OnStatusChanged();
// Called by the control window twice a second.
void OnPanelTick();
// The start/stop hotkey was pressed: Start when idle, Stop while playing.
void OnHotkeyPressed();
// Once the control window shows: the saved auto-ready tick and hotkey take effect.
void ApplySavedSettings();
// As at start-up: no Start waits for the game.
void ResetPendingStart();
