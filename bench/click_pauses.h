#pragma once
// The pauses the helper sleeps in the two clicks of a move, for the benchmarks' and the
// end-to-end tests' ideal pace. Platform-neutral and header-only.

namespace bench {

// A move on a fresh thread draws the same four pauses every time: before and after each
// of its two presses, 42 + 18 + 35 + 11 ms.
inline constexpr double MoveClickPausesMs = 42 + 18 + 35 + 11;
// Of those, the pauses between the two presses.
inline constexpr double BetweenPressesMs = 18 + 35;

}  // namespace bench
