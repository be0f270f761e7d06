#pragma once
// Whether the captured board is at rest: every tile stands at its cell and none is
// sliding, falling, fading or changing, whatever else moves on the screen. A move chosen
// on a board in motion, or on the picture from before the last move, is wrong.
//
// What counts is what the tiles show at their sample points and how far each tile's
// colour reaches from there (board/tile_reach.h). Idle decoration (glints, sparkles,
// a hover frame, particles in the gaps) leaves both as they are, or only cuts a reach
// short, so it never holds play back. A picture is at rest when:
// - no three cells in a row or column share a colour: a swapped pair before it clears,
//   a line fading out, and holes left by cleared tiles all show one;
// - no tile's colour reaches further than the same kind's does at rest: a tile that is a
//   pixel or more off its cell does on one side;
// - every cell shows a kind of tile seen at rest since Start: a tile on its way shows
//   its edge or the gap at its sample point, a fading or reshuffled one a blend. The
//   kinds are learnt from a picture that held still for a while, every colour of a board
//   that held still as a whole, a tile in a colour of its own included. A few cells may
//   show a known kind's shape in another colour for a while (a hint pulsing one or two
//   tiles, a hover glow, a tile slowly changing colour): they are left out of play;
// - it is not the picture the last move was played on, unless the game has left that
//   move unanswered for a while, whatever showed in between.

#include <cstdint>

#include "app/bot_state.h"

// A new run: nothing seen yet, no kind of tile known. Called at Start.
void BeginRestTracking();
// Forgets the picture seen so far, as after the game was out of view: a board of
// unknown kinds must hold still again from the next capture.
void RestartRest();
// Judges a capture taken at nowMs: the cells' colours and their reaches. Sets
// Bot.boardAtRest and Bot.PlayableList, the colours as they may be played: on a board at
// rest a cell left out of play gets a colour no pixel has.
void NoteBoardPicture(const ColourList& colours, const ReachList& reaches, std::int64_t nowMs);
// The verdict on the picture noted last.
bool BoardAtRest();
// Whether the picture noted last, at rest, was the game's own. Kinds learnt from pictures
// that were not (a layered window that showed a board of its own over the game's) are
// forgotten, and not learnt again for a while, so that the picture lingering when such a
// window goes is not played.
void NoteGameInView(bool inView, std::int64_t nowMs);
// A move has just been played on the picture noted last; its last click went to the cell
// (1..64), where the game now takes its pointer to be.
void NoteMovePlayed(std::int32_t lastClickedCell, std::int64_t nowMs);
// True for the colour a cell left out of play is given.
bool IsMissedCellColour(ColourValue colour);
