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

// The two clicks of a move, target first, then the run's lists are reset; Bot.candidateCell
// is the candidate after it. False, with nothing clicked, when either cell has no sample
// point, the game has refused the swap on this picture (the search then goes on), or the
// game does not answer (GameFoundNotAnswering).
bool PlayMove(std::int32_t target, std::int32_t candidate);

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
