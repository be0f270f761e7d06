#include "search/move_answers.h"

#include <algorithm>
#include <vector>

namespace {

// What the answers have taught so far.
struct MoveAnswerRecord {
    // On the picture shown since the last change of the board.
    MoveCells last;                     // the last move played; {0, 0}: none yet
    int lastUnanswered = 0;             // how often in a row the game left it unanswered
    bool awaitingAnswer = false;        // the last move is played and not judged yet
    std::vector<MoveCells> passedOver;  // swaps not to play again

    // For the run.
    std::int32_t secondClickDelayMs = 0;  // added between a move's two clicks
    bool delayTaken = false;              // a move has been taken with that delay
    bool pictureChanged = false;          // the board has changed from a move's picture
};
MoveAnswerRecord Answers;

// A move left unanswered once may have lost a click; left unanswered again, the game
// refuses it on this picture.
constexpr int UnansweredTimesBeforePassedOver = 2;
// Some games take a click as a move's second only 70 to 100 ms after the first, and as a
// new selection before that. The delay grows by this much at each move left unanswered
// until one is taken, up to a second click about 250 ms after the first.
constexpr std::int32_t SecondClickDelayStepMs = 50;
constexpr std::int32_t MaxSecondClickDelayMs = 200;

bool SameSwap(MoveCells a, MoveCells b) {
    return (a.target == b.target && a.candidate == b.candidate) ||
           (a.target == b.candidate && a.candidate == b.target);
}

}  // namespace

void BeginMoveAnswers() { Answers = {}; }

void NoteMoveMade(MoveCells move) {
    if (!SameSwap(move, Answers.last)) Answers.lastUnanswered = 0;
    Answers.last = move;
    Answers.awaitingAnswer = true;
}

void NoteBoardChanged() {
    if (Answers.last.target != 0) Answers.pictureChanged = true;
    // Taken only when tried again: its first click was lost, as a game that reads the
    // mouse on a tick of its own with one click slot loses a click followed by another
    // within the same tick. The clicks keep further apart from then on.
    if (Answers.awaitingAnswer && Answers.delayTaken && Answers.lastUnanswered > 0) {
        Answers.secondClickDelayMs =
            std::min(Answers.secondClickDelayMs + SecondClickDelayStepMs, MaxSecondClickDelayMs);
    }
    if (Answers.awaitingAnswer) Answers.delayTaken = true;
    Answers.last = {};
    Answers.lastUnanswered = 0;
    Answers.awaitingAnswer = false;
    Answers.passedOver.clear();
}

void NoteMoveUnanswered(Unanswered how) {
    if (!Answers.awaitingAnswer) return;
    Answers.awaitingAnswer = false;
    const bool refused = how == Unanswered::Refused;
    if (refused || ++Answers.lastUnanswered >= UnansweredTimesBeforePassedOver) {
        Answers.passedOver.push_back(Answers.last);
    }
    if (refused) {
        Answers.delayTaken = true;
    } else if (!Answers.delayTaken || how == Unanswered::SecondClickSelected) {
        Answers.secondClickDelayMs =
            std::min(Answers.secondClickDelayMs + SecondClickDelayStepMs, MaxSecondClickDelayMs);
    }
}

bool TriedBefore(MoveCells move) {
    return Answers.lastUnanswered > 0 && SameSwap(move, Answers.last);
}

MoveCells LastMoveMade() { return Answers.last; }

bool IsPassedOver(MoveCells move) {
    return std::any_of(Answers.passedOver.begin(), Answers.passedOver.end(),
                       [move](MoveCells passed) { return SameSwap(move, passed); });
}

bool AnyPassedOver() { return !Answers.passedOver.empty(); }

const std::vector<MoveCells>& PassedOverMoves() { return Answers.passedOver; }

std::int32_t SecondClickDelayMs() { return Answers.secondClickDelayMs; }

bool PostedClicksIgnored() {
    return !Answers.delayTaken && !Answers.pictureChanged &&
           Answers.secondClickDelayMs == MaxSecondClickDelayMs;
}
