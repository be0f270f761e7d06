#include "search/pair_scan.h"

#include <algorithm>

#include "desktop/click.h"
#include "desktop/desktop.h"
#include "search/cell_geometry.h"
#include "search/marked_cells.h"
#include "search/move_answers.h"
#include "state/bot_state.h"
#include "state/text_values.h"

namespace {

// A game acts on a click within about 150 ms, on its own tick; a tile it then slides shows
// it within a frame or two.
constexpr std::int32_t TriedAgainWatchMs = 200;

TileLeavingWatch TileLeaving = nullptr;

bool IsUsableToken(const Text& token) { return !token.empty() && token != ","; }

// A guard's yes: processes pending events first, so that the control window answers
// during a long scan.
bool ProcessEventsAndAnswerTrue() {
    ProcessPendingEvents();
    return true;
}

bool HasSamplePoint(std::int32_t n) {
    return IsCell(n) && static_cast<std::size_t>(n) <= Bot.XList.size() &&
           static_cast<std::size_t>(n) <= Bot.YList.size();
}

std::int32_t ReadPairCell(PairCell cell) {
    return TextToInt(cell == PairCell::First ? Bot.pairFirst : Bot.pairSecond);
}

std::int32_t GuardedValue(GuardedCell cell) {
    switch (cell) {
        case GuardedCell::PairFirst:
            return ReadPairCell(PairCell::First);
        case GuardedCell::PairSecond:
            return ReadPairCell(PairCell::Second);
        case GuardedCell::Candidate:
            break;
    }
    return Bot.candidateCell;
}

// The candidate at Bot.candidateIndex against the current pair; true when it was played.
bool TryCandidate(const PatternRow& row) {
    Bot.candidateCell = TextToInt(Bot.TokenList[Bot.candidateIndex - 1]);
    const std::int32_t anchor = ReadPairCell(row.anchor);
    if (row.keepsAnchor) Bot.anchorCell = anchor;

    for (const Guard& guard : row.guards) {
        if (!guard.predicate(GuardedValue(guard.cell))) return false;
    }
    // Wide arithmetic: tokens of a damaged group text may read as huge numbers.
    const std::int64_t offset = std::int64_t{Bot.candidateCell} - anchor;
    for (const std::int32_t tested : row.candidateOffsets) {
        if (offset != tested) continue;
        const std::int64_t target = std::int64_t{anchor} + row.targetOffset;
        // A target beyond the board names no cell; a later candidate may still play.
        if (target < 1 || target > CellCount) return false;
        // The game refuses a swap of cells that do not touch, or one that leaves the pair
        // and the target out of line; the board would not change and the same hit would
        // come first again every cycle.
        const auto t = static_cast<std::int32_t>(target);
        const std::int32_t a = ReadPairCell(PairCell::First);
        const std::int32_t b = ReadPairCell(PairCell::Second);
        if (!AreNeighbours(t, Bot.candidateCell) || !InOneLine(a, b, t)) return false;
        return PlayMove(t, Bot.candidateCell);
    }
    return false;
}

// The pause between a move's two clicks; false when the second is not to be sent: the game
// swapped at the first click of a move tried again, and the second would land in the swap,
// to be kept as a selection once the tiles stand again.
bool WaitForSecondClick(bool triedAgain, std::int32_t candidate) {
    if (triedAgain && TileLeaving != nullptr) {
        return !TileLeaving(candidate, std::max(TriedAgainWatchMs, SecondClickDelayMs()));
    }
    if (SecondClickDelayMs() > 0) SleepMilliseconds(SecondClickDelayMs());
    return true;
}

}  // namespace

bool ExtractPair(std::int32_t j) {
    const TextList tokens = SplitText(Bot.currentGroup);
    if (j < 1 || tokens.size() < static_cast<std::size_t>(j) + 1) return false;
    Bot.pairFirst = tokens[j - 1];
    Bot.pairSecond = tokens[j];
    return IsUsableToken(Bot.pairFirst) && IsUsableToken(Bot.pairSecond);
}

bool NotLastColumn(std::int32_t n) {
    if (IsCell(n) && ColumnOf(n) == BoardSide) return false;
    return ProcessEventsAndAnswerTrue();
}

bool NotFirstColumn(std::int32_t n) {
    if (IsCell(n) && ColumnOf(n) == 1) return false;
    return ProcessEventsAndAnswerTrue();
}

bool NotFirstRow(std::int32_t n) {
    if (IsCell(n) && RowOf(n) == 1) return false;
    return ProcessEventsAndAnswerTrue();
}

bool PlayMove(std::int32_t target, std::int32_t candidate) {
    if (!HasSamplePoint(target) || !HasSamplePoint(candidate)) return false;
    if (IsPassedOver({target, candidate}) || FirstClickAvoided(target)) return false;
    // Both points are taken before the first click, whose event processing may run
    // other handlers. The game is sent them from its window's corner: the sample points
    // are screen points, which are the game's own only while it stands at (0, 0).
    const WindowHandle game = Bot.gameWindow;
    const std::int32_t left = Bot.WindowRect.left;
    const std::int32_t top = Bot.WindowRect.top;
    const std::int32_t targetX = Bot.XList[target - 1] - left;
    const std::int32_t targetY = Bot.YList[target - 1] - top;
    const std::int32_t candidateX = Bot.XList[candidate - 1] - left;
    const std::int32_t candidateY = Bot.YList[candidate - 1] - top;
    if (!GameAnswersClicks(game)) return false;
    const bool triedAgain = TriedBefore({target, candidate});
    NoteMoveMade({target, candidate});
    const PointerGivenBack pointerBack;
    ClickAt(game, targetX, targetY);
    const bool secondClickSent = WaitForSecondClick(triedAgain, candidate);
    if (secondClickSent) ClickAt(game, candidateX, candidateY);
    // The patterns' candidate already stands here; the catch-all's is kept the same way,
    // so that after a move the field names the cell its last click went to.
    Bot.candidateCell = secondClickSent ? candidate : target;
    ResetCycle();
    return true;
}

void SetTileLeavingWatch(TileLeavingWatch watch) { TileLeaving = watch; }

bool ScanPairs(const PatternRow& row) {
    const auto groupCount = static_cast<std::int32_t>(Bot.GroupList.size());
    for (Bot.groupIndex = 1; Bot.groupIndex <= groupCount; ++Bot.groupIndex) {
        Bot.currentGroup = Bot.GroupList[Bot.groupIndex - 1];
        Bot.TokenList = SplitText(Bot.currentGroup);
        const auto tokenCount = static_cast<std::int32_t>(Bot.TokenList.size());
        for (Bot.pairIndex = 1; Bot.pairIndex <= tokenCount - 1; ++Bot.pairIndex) {
            if (!ExtractPair(Bot.pairIndex)) continue;
            const double difference = TextToReal(Bot.pairSecond) - TextToReal(Bot.pairFirst);
            if (!RealsEqual(difference, row.pairDifference)) continue;
            for (Bot.candidateIndex = 1; Bot.candidateIndex <= tokenCount; ++Bot.candidateIndex) {
                if (TryCandidate(row)) return true;
            }
        }
    }
    Bot.TokenList.clear();
    ProcessPendingEvents();
    return false;
}
