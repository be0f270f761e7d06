#pragma once
// What the board view shows: the board as the helper read it at its last look, so that a
// user can tell a board the helper misreads from a game that ignores it. The cycles leave
// a reading a few times a second while the view is open, and nothing while it is closed;
// the view takes it on the panel's thread.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "search/move_answers.h"
#include "state/bot_state.h"

// How a cell stands in play, beside its colour.
enum class CellMark : std::uint8_t {
    InPlay,
    LeftOut,      // a tile changing in place (a hint, a glow, a selection): not played
    UnknownKind,  // a colour not yet seen as a kind of tile at rest
};

struct BoardReading {
    std::array<ColourValue, CellCount> colours{};  // 0x00BBGGRR, cell n at n - 1
    std::array<CellMark, CellCount> marks{};
    bool read = false;                // a capture was read: without one the cells show nothing
    bool atRest = false;              // the board held still at that look
    std::string waitingFor;           // what play does or waits for, in the status line's words
    MoveCells lastMove;               // the last move played since Start; {0, 0}: none yet
    std::vector<MoveCells> notTaken;  // moves the game left unanswered on this picture
    friend bool operator==(const BoardReading&, const BoardReading&) = default;
};

// The reading of the last look, from what the rest check and the move answers keep.
BoardReading ReadingOfLastLook(std::string waitingFor, MoveCells lastMove);

// Whether the view is open: the cycles leave readings only then. Set on the panel's thread.
void SetBoardViewOpen(bool open);
bool BoardViewOpen();
// Whether a reading is due, on the cycle's thread: at once when it would show another move
// than the last one left, else a few times a second; never while the view is closed.
bool BoardReadingDue(MoveCells lastMove);
// Leaves a reading for the view and tells the panel, from the cycle's thread.
void LeaveBoardReading(BoardReading reading);
// The reading left last, if one was left since the last take; on the panel's thread.
std::unique_ptr<BoardReading> TakeBoardReading();
// As at start-up: the view closed, no reading left.
void ResetBoardReading();
