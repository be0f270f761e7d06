#pragma once
// Reads the board: one screen pixel per cell, relative to the recorded game window.

#include "app/bot_state.h"

inline constexpr std::int32_t CellPitch = 48;
// Besides the sample points a capture reads the whole board on a grid this fine, gaps
// between tiles included, to see motion: a sliding or falling tile crosses a line of the
// grid in every frame, while the sample points alone can show the same colours through
// several frames of a motion, and the settled colours half a stage before it ends.
inline constexpr std::int32_t MotionProbePitch = 4;
// How far a tile and half the gap around it reach from a sample point.
inline constexpr std::int32_t TileReach = CellPitch / 2;
inline constexpr std::int32_t MotionGridSpan = (BoardSide - 1) * CellPitch + 2 * TileReach;
inline constexpr std::int32_t MotionGridSide = MotionGridSpan / MotionProbePitch + 1;
inline constexpr std::int32_t MotionProbeCount = MotionGridSide * MotionGridSide;

// The board's tiles and the gaps around them on the screen, from the recorded rectangle:
// the area the motion grid covers, right and bottom excluded.
WindowRect BoardArea();

// Fills Bot.XList, Bot.YList and, through BuildGroups, Bot.GroupList, and notes the
// cells' colours and the board's motion grid for the rest check.
void CaptureBoard();
