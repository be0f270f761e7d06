#pragma once
// The practice game's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board.h"
#include "tile_look.h"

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
    // A bright band sweeping down the upper part of each tile; never part of `all`.
    bool sweep = false;
    bool Any() const { return glint || sparkle || marks || particles || hint || sweep; }
    friend bool operator==(const IdleKinds&, const IdleKinds&) = default;
};

// What the tile under the last mouse position shows while the board is at rest.
enum class HoverEffect {
    kNone,
    kFrame,  // a frame around the tile
    kGlow,   // the whole face brightens and dims in turn
    kGrow,   // the tile grows a few pixels on every side and back
};

// When presses on the board count again after a valid move's animation.
enum class InputMode {
    kStrict,  // at the animation's end by the clock
    kEarly,   // from the first frame that shows the settled board
};

// How the tiles a move clears fade out.
enum class FadeStyle {
    kTogether,  // all at once, through the whole clearing stage
    kTiles,     // one after another, each from its own moment of the stage
};

// How a smooth animation takes the tiles a move clears away.
enum class RemovalStyle {
    kFade,    // they fade into the board's colour through a stage of their own
    kShrink,  // after a pause they shrink to their centres while the tiles above fall
};

// Things drawn over the board that are no tiles and cross tile centres (floaters.h).
enum class Floaters {
    kNone,
    kText,    // a score text rising from each line cleared
    kSparks,  // sparks flying across the board at rest
    kAll,     // both
};
bool ShowsScoreTexts(Floaters floaters);
bool ShowsSparks(Floaters floaters);

// Which left-button message plays on the board (and on the ready button).
enum class ClickOn {
    kPress,    // the press, as ever
    kRelease,  // the release, at its own point; presses are only logged
};

// How the selected tile shows.
enum class SelectionStyle {
    kRing,        // a ring over the tile's edge: still, or pulsing with --idle marks
    kFramePulse,  // a frame in the gap around it, and soon its whole face pulsing
    kMarker,      // a still square behind it, showing in the gaps around it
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
    TileStyle tiles = TileStyle::kGem;
    int tileSize = kDefaultTileSize;
    int special = 0;      // rare kinds, 0 to kMaxSpecialKinds
    int lonePercent = 0;  // share of lone tiles, each of a colour of its own
    int hintTiles = 1;    // tiles of the hinted swap that pulse: 1 or 2
    HoverEffect hover = HoverEffect::kNone;
    bool drift = false;  // one tile at a time slowly changes colour while idle
    InputMode input = InputMode::kStrict;
    int locks = 0;  // tiles each new board locks: they may not be swapped until cleared
    // A press on a neighbour of the selection swaps only this long after the press that
    // selected; sooner, it selects the pressed tile instead. 0: at once.
    int secondClickMs = 0;
    FadeStyle fade = FadeStyle::kTogether;
    RemovalStyle removal = RemovalStyle::kFade;
    // After each valid move the whole board shakes sideways before it rests.
    bool shakeBoard = false;
    // A band of light sweeping across the board every few seconds, over everything.
    bool lightBand = false;
    // Score texts drawn white in their dark outline, as many games draw them, not yellow.
    bool whiteScoreText = false;
    // Each cell draws the tiles' flat areas a pixel or two off and one kind a unit off in
    // colour, as pictures drawn at sub-pixel offsets show (subpixel.h).
    bool subpixel = false;
    Floaters floaters = Floaters::kNone;
    // Presses wait in one slot, the last one winning, for the game's logic tick, one every
    // this many ms from the start; 0: each is played as it comes.
    int clickTickMs = 0;
    ClickOn clickOn = ClickOn::kPress;
    // A click takes the cell under the cursor's own position, not the message's point, as
    // games that read the cursor do: a posted click with the cursor elsewhere misses.
    bool readsCursor = false;
    SelectionStyle selection = SelectionStyle::kRing;
    // How long the window stops answering, and shows all black, at each such request
    // (requests.h); 0: requests are ignored.
    int hangSeconds = 0;
    int blackSeconds = 0;
    // The seed the game's look and behaviour were drawn from; none: as given.
    std::optional<std::uint64_t> randomGame;
};

constexpr int kMaxLonePercent = 90;
constexpr int kMaxHintTiles = 2;
constexpr int kMaxSecondClickMs = 500;
constexpr int kMaxRequestSeconds = 600;
constexpr int kMinClickTickMs = 20;
constexpr int kMaxClickTickMs = 500;

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

// args excludes the program name; texts are UTF-8. With --random-game, the options start
// from the game drawn from its seed, and the others given override what was drawn.
ParsedOptions ParseOptions(const std::vector<std::string>& args);
const char* ReadyModeName(ReadyMode mode);
const char* AnimationStyleName(AnimationStyle style);
const char* TileStyleName(TileStyle style);
const char* HoverEffectName(HoverEffect effect);
const char* InputModeName(InputMode mode);
const char* FadeStyleName(FadeStyle style);
const char* RemovalStyleName(RemovalStyle style);
const char* FloatersName(Floaters floaters);
const char* ClickOnName(ClickOn clickOn);
const char* SelectionStyleName(SelectionStyle style);
// The chosen kinds by name, in a fixed order; empty for none.
std::vector<std::string> IdleKindNames(const IdleKinds& kinds);
extern const char* const kUsage;

}  // namespace practice
