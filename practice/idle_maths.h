#pragma once
// The arithmetic idle effects share: random choices fixed by the seed and the names of what
// they are for, worked out afresh each frame, and a steady pulse.

#include <cstdint>
#include <initializer_list>

namespace practice {

// A random word fixed by the seed and the numbers naming what it is for.
std::uint64_t IdleHash(std::uint64_t seed, std::initializer_list<std::uint64_t> names);
// One random choice out of `bound` (positive) for the thing named.
int IdleChoice(std::uint64_t seed, std::initializer_list<std::uint64_t> names, int bound);
// 0 at the period's start and end, 1 halfway: a steady pulse without floating-point drift.
double Triangle(std::uint64_t ms, std::uint64_t periodMs);

}  // namespace practice
