#pragma once
// Reads the board: one screen pixel per cell, relative to the recorded game window, and
// around each of them how far its colour reaches.

#include <span>
#include <vector>

#include "board/tile_reach.h"
#include "state/bot_state.h"

inline constexpr std::int32_t CellPitch = 48;
inline constexpr std::int32_t BoardAreaSpan = (BoardSide - 1) * CellPitch + 2 * MaxReach;

// The board's tiles and the gaps around them on the screen, from the recorded rectangle,
// as far as a capture reads: right and bottom excluded.
WindowRect BoardArea();

// The screen points a capture reads: the cells' sample points in cell order, then each
// one's reach probes.
struct BoardReadPoints {
    std::vector<std::int32_t> xs;
    std::vector<std::int32_t> ys;
};
BoardReadPoints ReadPointsOfCells(std::span<const std::int32_t> cellXs,
                                  std::span<const std::int32_t> cellYs);

// Fills Bot.XList, Bot.YList and, through BuildGroups, Bot.GroupList, and has the rest
// check judge the picture (board/rest.h); the groups are built from the colours as
// the rest check lets them be played. False when the screen could not be read.
bool CaptureBoard();
