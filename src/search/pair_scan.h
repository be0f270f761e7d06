#pragma once
// The walk that the pattern passes share: every colour group, every pair of consecutive
// cells in it, every cell of the group as the candidate to move next to the pair. A pass
// is nothing but its row of the pattern table below.

#include <cstdint>
#include <span>

// Reads pair j (tokens j and j + 1 of Bot.currentGroup) into Bot.pairFirst and
// Bot.pairSecond. False when the group has no such pair or a token is unusable.
bool ExtractPair(std::int32_t j);

// Edge guards. Each answers false only for the cells of its board edge; any other number,
// off-board ones included, is true, and only a true answer processes pending events.
bool NotLastColumn(std::int32_t n);
bool NotFirstColumn(std::int32_t n);
bool NotFirstRow(std::int32_t n);

// The two clicks of a move, target first, then the run's lists are reset. False, with
// nothing clicked, when either cell has no sample point, the game has refused the swap on
// this picture (the search then goes on), or the game does not answer
// (GameFoundNotAnswering). A move tried again has its second click held until the game has
// had the time to act on the first, and dropped when the candidate's tile leaves its place
// meanwhile (below). Bot.candidateCell then names the cell the last click went to.
bool PlayMove(std::int32_t target, std::int32_t candidate);

// Whether the tile in the cell (1..64) leaves its place within the time, watched on the
// screen. A game that reads the mouse on a tick with one click slot loses a move's first
// click and keeps its second as a selection it may not show; the move tried again then
// swaps at its first click, and its second would land in the swap. The cycle driver gives
// the watch at the start of a run; without one, a move tried again clicks as on a first try.
using TileLeavingWatch = bool (*)(std::int32_t cell, std::int32_t withinMs);
void SetTileLeavingWatch(TileLeavingWatch watch);

enum class PairCell { First, Second };
enum class GuardedCell { PairFirst, PairSecond, Candidate };

struct Guard {
    bool (*predicate)(std::int32_t);
    GuardedCell cell;
};

struct PatternRow {
    std::int32_t pairDifference;                     // B - A
    PairCell anchor;                                 // the pair cell that offsets are measured from
    bool keepsAnchor;                                // whether Bot.anchorCell is written
    std::span<const Guard> guards;                   // in the order applied
    std::span<const std::int32_t> candidateOffsets;  // C - anchor, in the order tried
    std::int32_t targetOffset;                       // T - anchor
};

// Runs one pass over Bot.GroupList; true when it played a move.
bool ScanPairs(const PatternRow& row);
