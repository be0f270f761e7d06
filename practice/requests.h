#pragma once
// Messages another program may post to the practice game window to try a helper against
// a game that misbehaves for a while; each takes effect only with its option given.

namespace practice {

// WM_APP and above belong to the window's own class.
constexpr unsigned kAppMessageBase = 0x8000;
// With --hang-for N: the window stops taking messages for N seconds, as a game busy
// loading or hung does. The key H does the same.
constexpr unsigned kHangRequest = kAppMessageBase + 1;
// With --black-for N: the window shows all black for N seconds, as screen reads of a game
// drawn by the graphics card may. The key B does the same.
constexpr unsigned kBlackRequest = kAppMessageBase + 2;

}  // namespace practice
