#pragma once
// Whether the captured board is at rest: the game animates every move, and a move
// chosen on a picture in motion, or on the picture from before the last move, is wrong.
// The time a picture must hold still is learnt from the game's own animation.

#include <cstdint>

#include "app/bot_state.h"

// A new run: nothing seen yet, and the game's animation not yet known. Called at Start.
void BeginRestTracking(std::int64_t nowMs);
// Forgets the picture seen so far: the board must come to rest again from nowMs, as
// after the game was out of view.
void RestartRest(std::int64_t nowMs);
// Notes a capture taken at nowMs: the cells' colours and the board's motion grid. A
// change in either is motion.
void NoteBoardPicture(const ColourList& colours, const ColourList& motionGrid, std::int64_t nowMs);
// True when the picture noted last may be played: it holds no line, has held still for
// RestWindowMs, and is not the picture the last move was played on, unless the game
// has plainly refused that move.
bool BoardAtRest(std::int64_t nowMs);
// A move has just been played on the picture noted last.
void NoteMovePlayed(std::int64_t nowMs);
// How long a picture must hold still to count as at rest, from the frames seen lately.
std::int64_t RestWindowMs();
