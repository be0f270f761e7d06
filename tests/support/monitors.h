#pragma once
// One desktop of three monitors, as the tests of reading, placing and mapping meet it: the
// main monitor (the fake's 1024 x 768 at the origin), a 1600 x 1200 one left of it reaching
// above and below it, and a 1920 x 1080 one above it. Left of and above the main one the
// screen's coordinates are negative.

#include "desktop/desktop.h"

namespace monitors {

inline constexpr WindowRect Main{0, 0, 1024, 768};
inline constexpr WindowRect Left{-1600, -300, 0, 900};
inline constexpr WindowRect Above{0, -1080, 1920, 0};
// Where the left one and the one above meet the main one's corner: a board there lies
// left of and above the origin at once.
inline constexpr WindowRect LeftAbove{-1920, -1080, 0, 0};
// The rectangle around all three.
inline constexpr WindowRect Whole{-1600, -1080, 1920, 900};

// An 800 x 600 game on them: at the left monitor's top-left corner, on the one above, where
// the two meet above the main one's corner, and half on the left one and half on the main.
inline constexpr WindowRect GameOnTheLeft{-1600, -300, -800, 300};
inline constexpr WindowRect GameAbove{100, -900, 900, -300};
inline constexpr WindowRect GameLeftAbove{-1000, -800, -200, -200};
inline constexpr WindowRect GameAcrossTheMainsLeftEdge{-481, 100, 319, 700};

}  // namespace monitors
