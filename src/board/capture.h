#pragma once
// Reads the board: one screen pixel per cell, relative to the recorded game window.

#include "app/bot_state.h"

inline constexpr std::int32_t CellPitch = 48;

// Fills Bot.XList, Bot.YList and, through BuildGroups, Bot.GroupList, and notes the
// picture for the rest check.
void CaptureBoard();
