#pragma once
// Sums up the practice game's log (read with support/practice_log.h) for the benchmarks:
// counts moves and times the helper's answers to the board coming to rest.

#include <cstdint>
#include <string>
#include <vector>

struct MoveCounts {
    int all = 0;
    int valid = 0;
};

// Moves whose tick lies in [fromTick, toTick).
MoveCounts CountMoves(const std::vector<std::string>& lines, std::uint64_t fromTick,
                      std::uint64_t toTick);

// How the helper met an animated game over a stretch of its log.
struct PlaySummary {
    int moves = 0;
    int valid = 0;
    int pressesWhileAnimating = 0;  // presses the game threw away as it animated
    // The game's own time from each move to the board at rest, added up.
    double animationMs = 0;
    // From each board at rest after a move to the helper's next press, in log order.
    std::vector<double> reactionsMs;
};

// Events whose tick lies in [fromTick, toTick).
PlaySummary SummarisePlay(const std::vector<std::string>& lines, std::uint64_t fromTick,
                          std::uint64_t toTick);
