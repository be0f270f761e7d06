#pragma once
// Reads the practice game's JSON-lines log just far enough to count moves.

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
