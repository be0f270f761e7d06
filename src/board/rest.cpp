#include "board/rest.h"

#include <algorithm>

#include "board/lines.h"

namespace {

// Under Wine a frame of a smooth animation was seen to stay on the screen for 20 to
// 60 ms, whatever the game's timer: a frame of a 16-ms timer held 40 ms once the machine
// was busy, when the frames of the last moves had held 23 ms at most. So a game that
// animates smoothly is taken to have frames this slow at least, and so is every recent
// move until the game has shown how it animates.
constexpr std::int64_t SlowFrameHoldMs = 60;
// A picture that held this briefly was a paint caught half done, not a frame.
constexpr std::int64_t MinFrameHoldMs = 8;
// A picture must hold half as long again as the longest frame seen lately, so that a
// frame a little slower than the rest is not taken for the board at rest.
constexpr std::int64_t RestMarginNumerator = 3;
constexpr std::int64_t RestMarginDenominator = 2;
// A game without animation waits only this long: the screen can lag a window's paint
// by a few milliseconds, and a paint in progress can show part of the old board.
constexpr std::int64_t MinRestWindowMs = 16;
// A picture that held longer than this was the board at rest, changed by something other
// than an animation (a new round, the user); it teaches nothing about frames.
constexpr std::int64_t MaxFrameHoldMs = 250;
// A move the game has not answered within this time was refused (it was busy, or the
// move was not one): the same picture may then be played again, so play never stops.
constexpr std::int64_t RefusedMoveMs = 500;

std::int64_t& CurrentMoveFrameHold() {
    return Bot.FrameHoldList[static_cast<std::size_t>(Bot.frameHoldSlot)];
}

// A picture that gave way to another was a frame, unless it was the board a move was
// played on. Only frames without a line matter: a line alone already rules a picture out.
void LearnFrameHold(std::int64_t heldMs) {
    if (Bot.ColourList.empty() || Bot.moveAwaitingAnswer || HasLine(Bot.ColourList)) return;
    if (heldMs < MinFrameHoldMs || heldMs > MaxFrameHoldMs) return;
    CurrentMoveFrameHold() = std::max({CurrentMoveFrameHold(), heldMs, SlowFrameHoldMs});
}

}  // namespace

void BeginRestTracking(std::int64_t nowMs) {
    Bot.FrameHoldList.fill(SlowFrameHoldMs);
    Bot.frameHoldSlot = 0;
    RestartRest(nowMs);
}

void RestartRest(std::int64_t nowMs) {
    Bot.ColourList.clear();
    Bot.MotionGrid.clear();
    Bot.shownSinceMs = nowMs;
    Bot.moveAwaitingAnswer = false;
}

void NoteBoardPicture(const ColourList& colours, const ColourList& motionGrid, std::int64_t nowMs) {
    if (colours == Bot.ColourList && motionGrid == Bot.MotionGrid) return;
    LearnFrameHold(nowMs - Bot.shownSinceMs);
    // Only new colours at the cells answer a move. A selection mark, or the first frames
    // of a slide, move pixels between the sample points while the tiles still stand where
    // the move found them; under Wine 10 a stretched game's selection mark was seen to
    // reach the screen 150 ms before the move it belonged to.
    if (colours != Bot.ColourList) Bot.moveAwaitingAnswer = false;
    Bot.ColourList = colours;
    Bot.MotionGrid = motionGrid;
    Bot.shownSinceMs = nowMs;
}

bool BoardAtRest(std::int64_t nowMs) {
    if (Bot.ColourList.empty() || HasLine(Bot.ColourList)) return false;
    if (nowMs - Bot.shownSinceMs < RestWindowMs()) return false;
    return !Bot.moveAwaitingAnswer || nowMs - Bot.movePlayedMs >= RefusedMoveMs;
}

void NoteMovePlayed(std::int64_t nowMs) {
    Bot.moveAwaitingAnswer = true;
    Bot.movePlayedMs = nowMs;
    Bot.frameHoldSlot = (Bot.frameHoldSlot + 1) % static_cast<std::int32_t>(RememberedMoves);
    CurrentMoveFrameHold() = 0;
}

std::int64_t RestWindowMs() {
    const std::int64_t longest =
        *std::max_element(Bot.FrameHoldList.begin(), Bot.FrameHoldList.end());
    return std::max(MinRestWindowMs, longest * RestMarginNumerator / RestMarginDenominator);
}
