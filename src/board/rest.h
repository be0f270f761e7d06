#pragma once
// Whether the captured board is at rest: every tile stands at its cell and none is
// sliding, falling, fading or changing, whatever else moves on the screen. A move chosen
// on a board in motion, or on the picture from before the last move, is wrong.
//
// What counts is what the tiles show at their sample points and how far each tile's
// colour reaches from there (board/tile_reach.h). Idle decoration (glints, sparkles,
// a hover frame, particles in the gaps) leaves both as they are, or only cuts a reach
// short, so it never holds play back. A move's life is followed by its tiles: a mark on a
// clicked tile is no answer, and nothing is played until the tiles have moved and settled.
//
// The rules, each with the constant in rest.cpp that sets it and the test in
// tests/board/rest_test.cpp (RestTest unless named) that fails without it:
//
// clang-format off
// | rule: a picture is not at rest while...  | game behaviour it serves            | constant                     | test
// |------------------------------------------|-------------------------------------|------------------------------|------------------------------------------
// | three cells in a line share a colour,    | a swapped pair before it clears, a  | (near_shades.h)              | BoardWithALineIsNeverAtRest,
// |   shades a unit apart taken as one       |   line fading, holes of one colour  |                              |   ALineOfShadesAUnitApartIsNeverAtRest
// | a tile reaches past its kind's rest      | slides, falls, drops in             | MaxReach (tile_reach.h)      | DrawnTileTest, TilesFallingAPixelAFrame...
// |   reach on one side                      |                                     |                              |
// | a cell shows no kind learnt at rest; a   | tiles on their way, blends, the     | LearnHoldMs                  | SettledBoardMustHoldStillUntilItsKinds...
// |   kind is learnt from a board held still |   unknown kinds at Start            |                              |
// | beside a few changing cells, a kind is   | the background between two tiles of | MinCellsOfAKindBesideAChange,| LearntBesideAChangeTest
// |   learnt from 2 cells held 500 ms, or    |   a slow swap, holes under a drop;  | LearnBesideAChangeMs,        |
// |   from one cell held 2.5 s               |   lone kinds beside an endless glow | LearnAloneBesideAChangeMs    |
// | a tile new in colour teaches at once     | games whose new tiles bring colours | (LearnTilesComeToTheirPlace) | NewKindOfTileThatFellIntoItsPlace...
// |   once it has fallen into a kind's shape |   of their own                      |                              |
// | nothing is learnt from a line's tile or  | slow games fading lines tile by     | SlowStageMs                  | SlowFadeTest, HolesHeldStillWhileATile...
// |   its hole for 2.5 s                     |   tile, holes held still            |                              |
// | a colour most cells show is no tile      | a blank frame before the tiles      | (ShownByMostCells)           | BlankBoardBeforeTheTilesHoldsNoFadeBack
// | a tile recoloured in place is out of     | a hint pulsing, a hover glow, a     | RecolouredLeftOutMs,         | OneTileRecolouredOnItsOwnForASecond...,
// |   play after 300 ms (50 ms under the     |   tile drifting in colour, a glow a | PointerCellLeftOutMs,        |   ANewTileGlowingWhereALineCleared...,
// |   pointer), its shape within 1 px, or    |   pixel larger; a selection frame   | ShapeSlack,                  |   ATileGlowingAPixelLargerIsLeftOut...,
// |   cut alike on every side by up to 4 px  |   over a pulsing face               | MaxFrameOverTheRim           |   MarkedTileTest (RingOverAPulse...)
// | ...and stays out while its pulse passes  | a pulse through the tile's colour   | RecolourGapMs                | APulsePassingItsKindsColourKeeps...
// |   its own colour for less than 150 ms    |                                     |                              |
// | more than 4 cells are recoloured         | a line fading, a reshuffle          | MaxCellsLeftOut              | LeftOutCountTest
// | a cell draws tiles wider when tiles held | pictures drawn at sub-pixel offsets | CellWideningHoldMs,          | SubpixelPictureTest, SettlingTileTest,
// |   700 ms there a pixel or two wider, by  |                                     | MaxCellWidening              |   AKindSeenWiderInOneCell...
// |   their reach when they settled          | a glint over tiles that stood long  |                              |   AGlintOverTilesThatStoodLong...
// | ...from the last 4 tiles that stood there| a game that changes how it draws    | SettledTilesKept             | ACellForgetsAWiderTile...
// | the last move is unanswered: no tile has | a game reading clicks on a tick, a  | UnansweredMoveMs,            | MarkedTileTest, PictureOfTheLastMove...,
// |   moved (a mark on one tile is none) for | mark on the tile clicked first      | MinCellsChangedByAnAnswer    |   AMoveAnsweredLateIsFollowed...
// |   500 ms                                 |                                     |                              |
// | the move's picture shows again, for 2 s  | a slow swap crossfading in place    | MoveAnswerMs                 | SlowSwapAfterAMoveIsNeverLeftOut...
// |   after an answer if a cell is left out  |                                     |                              |
// | the move's pair, shaken and put back, has| a shake refusing a swap             | ShakeEndHoldMs               | ShakenMoveTest, AShakePassingTheTiles...
// |   held still less than 90 ms             |                                     |                              |
// | most tiles moved off their cells together| a board shaken or nudged as a whole | BoardMotionHoldMs            | ABoardShakenAsAWholeRests...,
// |   less than 90 ms ago; once that followed|   after a move; never a still board |                              |   ASettledBoardHoldsAWhileUntil...,
// |   a move, tiles moved less than 90 ms ago|   drawn at sub-pixel offsets; the   |                              |   ABoardDrawnAPixelOffInMostCells...
// |   (so too after the first move, until a  |   first shake on a busy machine     |                              |
// |   settled board held with no shake)      |                                     |                              |
// clang-format on

#include <cstdint>
#include <vector>

#include "board/tile_reach.h"
#include "state/bot_state.h"

// A kind of tile the game has shown at rest: its colour and how far that colour reaches.
struct TileKind {
    ColourValue colour = 0;
    TileReach reach{};
};
using KindList = std::vector<TileKind>;

// A new run: nothing seen yet, no kind of tile known.
void BeginRestTracking();
// Forgets the picture seen so far, as after the game was out of view: a board of
// unknown kinds must hold still again from the next capture.
void RestartRest();
// Judges a capture taken at nowMs: the cells' colours and their reaches. Sets the
// verdict and the colours as they may be played: on a board at rest a cell left out of
// play gets a colour no pixel has.
void NoteBoardPicture(const ColourList& colours, const ReachList& reaches, std::int64_t nowMs);
// The verdict on the picture noted last.
bool BoardAtRest();
// Whether the picture noted last is the one the last move was played on, as far as its
// cells are in play: at rest, the game has left that move unanswered.
bool ShowsPictureOfLastMove();
// Whether, since the last move, its picture has shown with tiles off their cells and come
// back: the game answered the move by refusing it with a shake, and took both its clicks.
bool LastMoveRefused();
// The picture noted last, at rest, was the game's own: the kinds known now are the game's.
void ConfirmKinds();
// The picture noted last was not the game's own (a layered window showed a board of its
// own over the game's): kinds learnt since the last confirmed picture are forgotten. The
// picture such a window leaves on the screen until the game repaints is not played: the
// game counts as out of view until it has been asked to repaint (board_view.h).
void ForgetUnconfirmedKinds();
// A move has just been played on the picture noted last; its last click went to the cell
// (1..64), where the game now takes its pointer to be.
void NoteMovePlayed(std::int32_t lastClickedCell, std::int64_t nowMs);
// The cells (1..64) left out of play in the picture noted last, at rest: tiles changing
// colour in place.
std::vector<std::int32_t> CellsLeftOut();
// Whether the tile in the cell (1..64) shows a mark in the picture noted last, at rest: it
// is left out of play, or a frame is drawn over its rim, as games mark a selected tile.
bool TileMarked(std::int32_t cell);
// The picture noted last: each cell's colour and how far it reaches, and the colours as
// played (a cell left out of play has a colour of its own, unlike any pixel's).
const ColourList& SeenColours();
const ReachList& SeenReaches();
const ColourList& PlayableColours();
// The kinds of tile seen at rest since Start.
const KindList& KnownKinds();
// True for the colour a cell left out of play is given.
bool IsMissedCellColour(ColourValue colour);
