#pragma once
// Watches one tile on the screen for a short while after a click, against the picture the
// move was chosen on (board/rest.h): a game that keeps a click as a selection it does not
// show takes the next click on a neighbour as a move, and its tiles start to slide.

#include <cstdint>

// Whether the tile in the cell (1..64) leaves its place within the time: it reaches 2 px
// further on a side and no further on the other, as a tile sliding off its cell does from
// its first pixels, or another kind of tile shows at its sample point, as after a swap
// without a slide. Takes the whole time unless the tile leaves; a cell that was not in the
// picture noted last cannot be watched, and is taken to stand.
bool TileLeavesWithin(std::int32_t cell, std::int32_t withinMs);
