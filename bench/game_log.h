#pragma once
// Sums up the practice game's log (read with support/practice_log.h) for the benchmarks
// and the end-to-end tests: counts moves, times the helper's answers to the board coming
// to rest and sets its pace beside the most the game and the click pauses allow.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A refused swap (one that moves a locked tile) is no move: neither valid nor invalid.
struct MoveCounts {
    int all = 0;  // valid and invalid moves
    int valid = 0;
    int refused = 0;
};

// Moves and refused swaps whose tick lies in [fromTick, toTick).
MoveCounts CountMoves(const std::vector<std::string>& lines, std::uint64_t fromTick,
                      std::uint64_t toTick);

// How the helper met an animated game over a stretch of its log.
struct PlaySummary {
    int moves = 0;  // valid and invalid moves
    int valid = 0;
    int refused = 0;                // swaps refused for a locked tile, apart from the moves
    int pressesWhileAnimating = 0;  // presses the game threw away as it animated
    int presses = 0;                // the helper's button presses, two a move played
    // The game's own time from each valid move to the board at rest, added up, and how
    // many valid moves it holds: those whose rest the log shows, also after the span.
    double animationMs = 0;
    int animationsTimed = 0;
    // From each board at rest after a move to the helper's next press, in log order.
    std::vector<double> reactionsMs;
    // The game's tick for reading clicks (its start line's); 0: it reads each at once.
    double clickTickMs = 0;
};

// Events whose tick lies in [fromTick, toTick), and the rest that ends the span's last
// animation.
PlaySummary SummarisePlay(const std::vector<std::string>& lines, std::uint64_t fromTick,
                          std::uint64_t toTick);

// The tick of the first rest after a valid move at fromTick or later; none yet.
std::optional<std::uint64_t> FirstRestAfterMove(const std::vector<std::string>& lines,
                                                std::uint64_t fromTick);

// Whether the game has come to rest after the last move or refused swap the lines show (or
// shows none).
bool LastMoveAtRest(const std::vector<std::string>& lines);

// The valid moves that fit in spanMs at the least each costs: the game's own animation
// (the summary's mean per timed valid move) and the helper's click pauses. Without animation
// that is the limit the click pauses alone set. A game that reads clicks on a tick with one
// click slot costs a player who cannot see its tick more: the second press must come a
// whole tick after the first, or the first is lost, and the swap starts on the next tick,
// half a tick after the second press on average.
double IdealMoves(const PlaySummary& play, double spanMs);

// The summary's valid moves as a share of IdealMoves; 0 for an empty span.
double RatioOfIdeal(const PlaySummary& play, double spanMs);

// The share of the moves the helper played (two presses each) that the game took: swapped,
// or refused for a locked tile. A move lost in a click slot, pressed into an animation, or
// whose second press only selected anew, was not taken. 1 when nothing was pressed.
double TakenShare(const PlaySummary& play);
// Whether the share taken reaches the minimum. A game that reads clicks on a tick of its
// own, with one click slot, loses the first click of a move whose clicks fall within one
// tick; the helper cannot see the tick and spaces its clicks only once that has happened,
// so that one move is allowed, which in a short span is more than the share allows.
bool TakenEnough(const PlaySummary& play, double minimumShare);

// The value at this fraction of the sorted values (0.5: the median, nearest rank below);
// 0 for none.
double Percentile(std::vector<double> values, double fraction);
