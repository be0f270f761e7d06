#pragma once
// The practice game's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board.h"

namespace practice {

enum class ReadyMode {
    kNone,    // play at once
    kFirst,   // a ready screen before the first round only
    kRounds,  // timed rounds, each after a ready screen
};

// How a valid move is shown before the board settles.
enum class AnimationStyle {
    kSteps,   // each stage's board shows still, one after another
    kSmooth,  // tiles slide, fade and fall frame by frame
};

// Decoration drawn while the board shows; none of it touches the game.
struct IdleKinds {
    bool glint = false;      // a bright band sweeping over each tile's top-left corner
    bool sparkle = false;    // short-lived sparkles on random tiles
    bool marks = false;      // a pulsing ring on the selection, a frame around the hovered tile
    bool particles = false;  // specks drifting through the gaps between tiles
    bool hint = false;       // after a while without a move, a tile of a valid move pulses
    bool Any() const { return glint || sparkle || marks || particles || hint; }
    friend bool operator==(const IdleKinds&, const IdleKinds&) = default;
};

struct Options {
    int x = 200;
    int y = 100;
    bool minimised = false;
    int kinds = kDefaultKinds;
    std::optional<std::uint64_t> seed;  // none: taken from the clock and logged
    int animationMs = 0;                // length of one stage of a move's animation
    AnimationStyle animation = AnimationStyle::kSteps;
    std::string logPath;  // UTF-8; empty: no log
    ReadyMode ready = ReadyMode::kFirst;
    int roundSeconds = 60;
    bool dpiAware = false;  // declare DPI awareness, so a display scale does not stretch it
    IdleKinds idle;
    int hintSeconds = 3;  // time without a move before the hint shows
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

// args excludes the program name; texts are UTF-8.
ParsedOptions ParseOptions(const std::vector<std::string>& args);
const char* ReadyModeName(ReadyMode mode);
const char* AnimationStyleName(AnimationStyle style);
// The chosen kinds by name, in a fixed order; empty for none.
std::vector<std::string> IdleKindNames(const IdleKinds& kinds);
extern const char* const kUsage;

}  // namespace practice
