#pragma once
// What the game's answers to the moves have taught during a run. A game may leave a move
// unanswered: a locked tile, a special tile read as an ordinary one, a click it lost, a
// second click that came too soon after the first. Such a move is tried once more (passed
// over at once when the game showed it refused the swap), then passed over on that
// picture, so that the search plays the next move it finds instead of the same one again
// and again. A game that leaves the first moves of a run unanswered may want more time
// between a move's two clicks: that time grows step by step until a move is taken, and is
// kept for the run; it grows by a step again whenever a move is taken only when tried again,
// or the game kept only the move's second click, as a selection.

#include <cstdint>
#include <vector>

// A swap of two neighbouring cells (1..64), clicked target first.
struct MoveCells {
    std::int32_t target = 0;
    std::int32_t candidate = 0;
    friend bool operator==(const MoveCells&, const MoveCells&) = default;
};

// A new run: nothing played, no delay added.
void BeginMoveAnswers();
// The move is being played now.
void NoteMoveMade(MoveCells move);
// The board has changed since the last move: the game answered it, and what was passed
// over on the old picture may be played on the new one.
void NoteBoardChanged();
// How the game left the last move unanswered, as the board at rest shows it.
enum class Unanswered {
    Silently,
    // It shook the pair: it took the move's clicks and refused the swap, so the move is
    // passed over at once and the clicks need no more time between them.
    Refused,
    // The tile clicked last stands marked alone: the game lost the first click, as one that
    // reads the mouse on a tick of its own with one click slot does with two clicks within
    // a tick, so the clicks keep further apart from then on.
    SecondClickSelected,
};

// The board came back to rest showing the picture the last move was played on.
void NoteMoveUnanswered(Unanswered how = Unanswered::Silently);
// Whether the swap (either way round) was played on this picture and left unanswered: to
// play it now is to try it again.
bool TriedBefore(MoveCells move);
// The last move played on this picture; {0, 0}: none.
MoveCells LastMoveMade();
// Whether the swap (either way round) is not to be played on this picture.
bool IsPassedOver(MoveCells move);
// Whether any swap is passed over on this picture, and which.
bool AnyPassedOver();
const std::vector<MoveCells>& PassedOverMoves();
// The time added between a move's two clicks for this run.
std::int32_t SecondClickDelayMs();
// Whether the game seems to take no clicks sent as messages: no move of the run was taken,
// the second click has been slowed as far as it goes, and the board has never changed
// from the picture a move was played on. A game that reads the cursor's own position or
// raw input does not act on posted clicks at all.
bool PostedClicksIgnored();
