#include "options.h"

#include <charconv>

#include "locks.h"
#include "random_game.h"

namespace practice {
namespace {

constexpr int kMaxCoordinate = 100000;
constexpr int kMaxAnimationMs = 10000;
constexpr int kMaxRoundSeconds = 86400;
constexpr int kMaxHintSeconds = 3600;

// A word and the value it names, for options that take one of a few words.
template <typename T>
struct Choice {
    const char* name;
    T value;
};

constexpr Choice<ReadyMode> kReadyModes[] = {
    {"none", ReadyMode::kNone}, {"first", ReadyMode::kFirst}, {"rounds", ReadyMode::kRounds}};
constexpr Choice<AnimationStyle> kAnimationStyles[] = {{"steps", AnimationStyle::kSteps},
                                                       {"smooth", AnimationStyle::kSmooth}};
constexpr Choice<TileStyle> kTileStyles[] = {
    {"gem", TileStyle::kGem}, {"flat", TileStyle::kFlat}, {"picture", TileStyle::kPicture}};
constexpr Choice<HoverEffect> kHoverEffects[] = {{"none", HoverEffect::kNone},
                                                 {"frame", HoverEffect::kFrame},
                                                 {"glow", HoverEffect::kGlow},
                                                 {"grow", HoverEffect::kGrow}};
constexpr Choice<InputMode> kInputModes[] = {{"strict", InputMode::kStrict},
                                             {"early", InputMode::kEarly}};
constexpr Choice<FadeStyle> kFadeStyles[] = {{"together", FadeStyle::kTogether},
                                             {"tiles", FadeStyle::kTiles}};
constexpr Choice<RemovalStyle> kRemovalStyles[] = {{"fade", RemovalStyle::kFade},
                                                   {"shrink", RemovalStyle::kShrink}};
constexpr Choice<Floaters> kFloaters[] = {{"none", Floaters::kNone},
                                          {"text", Floaters::kText},
                                          {"sparks", Floaters::kSparks},
                                          {"all", Floaters::kAll}};
constexpr Choice<ClickOn> kClickOns[] = {{"press", ClickOn::kPress},
                                         {"release", ClickOn::kRelease}};
constexpr Choice<SelectionStyle> kSelectionStyles[] = {{"ring", SelectionStyle::kRing},
                                                       {"frame-pulse", SelectionStyle::kFramePulse},
                                                       {"marker", SelectionStyle::kMarker}};

template <typename T, size_t N>
bool ParseChoice(const std::string* text, const Choice<T> (&choices)[N], T& out) {
    if (!text) return false;
    for (const Choice<T>& choice : choices) {
        if (*text == choice.name) {
            out = choice.value;
            return true;
        }
    }
    return false;
}

template <typename T, size_t N>
const char* ChoiceName(T value, const Choice<T> (&choices)[N]) {
    for (const Choice<T>& choice : choices) {
        if (choice.value == value) return choice.name;
    }
    return "";
}

// Each kind's name and its switch, in the order they are logged. Kinds added later stay out
// of `all`, so that games given `all` before they existed look as they did.
struct IdleName {
    const char* name;
    bool IdleKinds::*flag;
    bool inAll = true;
};
constexpr IdleName kIdleNames[] = {
    {"glint", &IdleKinds::glint}, {"sparkle", &IdleKinds::sparkle},
    {"marks", &IdleKinds::marks}, {"particles", &IdleKinds::particles},
    {"hint", &IdleKinds::hint},   {"sweep", &IdleKinds::sweep, false},
};

// none, all, or names joined by commas; false when a name is unknown or missing.
bool ParseIdleKinds(const std::string& text, IdleKinds& out) {
    IdleKinds kinds;
    if (text == "none") {
        out = kinds;
        return true;
    }
    if (text == "all") {
        for (const IdleName& idle : kIdleNames) kinds.*idle.flag = idle.inAll;
        out = kinds;
        return true;
    }
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const std::string name = text.substr(start, comma - start);
        bool known = false;
        for (const IdleName& idle : kIdleNames) {
            if (name == idle.name) {
                kinds.*idle.flag = true;
                known = true;
            }
        }
        if (!known) return false;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    out = kinds;
    return true;
}

template <typename T>
bool ParseNumber(const std::string& text, T min, T max, T& out) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty() || value < min || value > max) return false;
    out = value;
    return true;
}

}  // namespace

const char* const kUsage =
    "quelmar-practice.exe [--at X Y] [--minimised] [--kinds N] [--seed S] [--animation-ms M] "
    "[--animation steps|smooth] [--log PATH] [--ready none|first|rounds] [--round-seconds N] "
    "[--dpi-aware] [--idle none|all|glint,sparkle,marks,particles,hint,sweep] [--hint-seconds N] "
    "[--tiles gem|flat|picture] [--tile-size N] [--special N] [--lone PERCENT] "
    "[--hint-tiles 1|2] [--hover none|frame|glow|grow] [--drift] [--input strict|early] "
    "[--locked N] [--second-click-ms N] [--fade together|tiles] [--subpixel] "
    "[--removal fade|shrink] [--shake-board] [--light-band] [--white-score-text] "
    "[--floaters none|text|sparks|all] [--hang-for N] [--black-for N] [--click-tick MS] "
    "[--click-on press|release] [--reads-cursor] [--selection ring|frame-pulse|marker] "
    "[--random-game SEED]";

const char* ReadyModeName(ReadyMode mode) { return ChoiceName(mode, kReadyModes); }

const char* AnimationStyleName(AnimationStyle style) { return ChoiceName(style, kAnimationStyles); }

const char* TileStyleName(TileStyle style) { return ChoiceName(style, kTileStyles); }

const char* HoverEffectName(HoverEffect effect) { return ChoiceName(effect, kHoverEffects); }

const char* InputModeName(InputMode mode) { return ChoiceName(mode, kInputModes); }

const char* FadeStyleName(FadeStyle style) { return ChoiceName(style, kFadeStyles); }

const char* FloatersName(Floaters floaters) { return ChoiceName(floaters, kFloaters); }

const char* RemovalStyleName(RemovalStyle style) { return ChoiceName(style, kRemovalStyles); }

const char* ClickOnName(ClickOn clickOn) { return ChoiceName(clickOn, kClickOns); }

const char* SelectionStyleName(SelectionStyle style) { return ChoiceName(style, kSelectionStyles); }

bool ShowsScoreTexts(Floaters floaters) {
    return floaters == Floaters::kText || floaters == Floaters::kAll;
}

bool ShowsSparks(Floaters floaters) {
    return floaters == Floaters::kSparks || floaters == Floaters::kAll;
}

std::vector<std::string> IdleKindNames(const IdleKinds& kinds) {
    std::vector<std::string> names;
    for (const IdleName& idle : kIdleNames) {
        if (kinds.*idle.flag) names.push_back(idle.name);
    }
    return names;
}

namespace {

// Reads every option given into o; returns why the command line is wrong, or "".
std::string ParseInto(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Values an option needs, after its name.
        const auto value = [&](size_t k) -> const std::string* {
            return i + k < args.size() ? &args[i + k] : nullptr;
        };
        // Options with one value: true when it was read, and i moves past it.
        const auto number = [&](auto min, auto max, auto& out) {
            if (!value(1) || !ParseNumber(*value(1), min, max, out)) return false;
            ++i;
            return true;
        };
        const auto choice = [&](const auto& choices, auto& out) {
            if (!ParseChoice(value(1), choices, out)) return false;
            ++i;
            return true;
        };
        if (name == "--minimised" || name == "--minimized") {
            o.minimised = true;
        } else if (name == "--dpi-aware") {
            o.dpiAware = true;
        } else if (name == "--drift") {
            o.drift = true;
        } else if (name == "--subpixel") {
            o.subpixel = true;
        } else if (name == "--shake-board") {
            o.shakeBoard = true;
        } else if (name == "--reads-cursor") {
            o.readsCursor = true;
        } else if (name == "--light-band") {
            o.lightBand = true;
        } else if (name == "--white-score-text") {
            o.whiteScoreText = true;
        } else if (name == "--at") {
            if (!value(2) || !ParseNumber(*value(1), -kMaxCoordinate, kMaxCoordinate, o.x) ||
                !ParseNumber(*value(2), -kMaxCoordinate, kMaxCoordinate, o.y)) {
                return "--at needs two whole numbers X Y";
            }
            i += 2;
        } else if (name == "--kinds") {
            if (!number(kMinKinds, kMaxKinds, o.kinds)) return "--kinds needs a number from 3 to 8";
        } else if (name == "--seed" || name == "--random-game") {
            std::uint64_t seed = 0;
            if (!number(std::uint64_t{0}, UINT64_MAX, seed)) {
                return name + " needs a non-negative whole number";
            }
            (name == "--seed" ? o.seed : o.randomGame) = seed;
        } else if (name == "--animation-ms") {
            if (!number(0, kMaxAnimationMs, o.animationMs)) {
                return "--animation-ms needs a number from 0 to 10000";
            }
        } else if (name == "--animation") {
            if (!choice(kAnimationStyles, o.animation)) return "--animation needs steps or smooth";
        } else if (name == "--round-seconds") {
            if (!number(1, kMaxRoundSeconds, o.roundSeconds)) {
                return "--round-seconds needs a number from 1 to 86400";
            }
        } else if (name == "--idle") {
            if (!value(1) || !ParseIdleKinds(*value(1), o.idle)) {
                return "--idle needs none, all, or some of glint,sparkle,marks,particles,hint,"
                       "sweep joined by commas";
            }
            ++i;
        } else if (name == "--hint-seconds") {
            if (!number(1, kMaxHintSeconds, o.hintSeconds)) {
                return "--hint-seconds needs a number from 1 to 3600";
            }
        } else if (name == "--log") {
            if (!value(1) || value(1)->empty()) return "--log needs a file path";
            o.logPath = *value(1);
            ++i;
        } else if (name == "--ready") {
            if (!choice(kReadyModes, o.ready)) return "--ready needs none, first or rounds";
        } else if (name == "--tiles") {
            if (!choice(kTileStyles, o.tiles)) return "--tiles needs gem, flat or picture";
        } else if (name == "--tile-size") {
            if (!number(kMinTileSize, kMaxTileSize, o.tileSize)) {
                return "--tile-size needs a number from 40 to 48";
            }
        } else if (name == "--special") {
            if (!number(0, kMaxSpecialKinds, o.special)) {
                return "--special needs a number from 0 to 2";
            }
        } else if (name == "--lone") {
            if (!number(0, kMaxLonePercent, o.lonePercent)) {
                return "--lone needs a percentage from 0 to 90";
            }
        } else if (name == "--hint-tiles") {
            if (!number(1, kMaxHintTiles, o.hintTiles)) return "--hint-tiles needs 1 or 2";
        } else if (name == "--hover") {
            if (!choice(kHoverEffects, o.hover)) {
                return "--hover needs none, frame, glow or grow";
            }
        } else if (name == "--input") {
            if (!choice(kInputModes, o.input)) return "--input needs strict or early";
        } else if (name == "--locked") {
            if (!number(0, kMaxLocks, o.locks)) return "--locked needs a number from 0 to 6";
        } else if (name == "--second-click-ms") {
            if (!number(0, kMaxSecondClickMs, o.secondClickMs)) {
                return "--second-click-ms needs a number from 0 to 500";
            }
        } else if (name == "--hang-for" || name == "--black-for") {
            if (!number(1, kMaxRequestSeconds,
                        name == "--hang-for" ? o.hangSeconds : o.blackSeconds)) {
                return name + " needs a number of seconds from 1 to 600";
            }
        } else if (name == "--fade") {
            if (!choice(kFadeStyles, o.fade)) return "--fade needs together or tiles";
        } else if (name == "--removal") {
            if (!choice(kRemovalStyles, o.removal)) return "--removal needs fade or shrink";
        } else if (name == "--floaters") {
            if (!choice(kFloaters, o.floaters)) {
                return "--floaters needs none, text, sparks or all";
            }
        } else if (name == "--click-tick") {
            // 0 turns the tick off.
            if (!number(0, kMaxClickTickMs, o.clickTickMs) ||
                (o.clickTickMs != 0 && o.clickTickMs < kMinClickTickMs)) {
                return "--click-tick needs 0 (off) or a number of ms from 20 to 500";
            }
        } else if (name == "--click-on") {
            if (!choice(kClickOns, o.clickOn)) return "--click-on needs press or release";
        } else if (name == "--selection") {
            if (!choice(kSelectionStyles, o.selection)) {
                return "--selection needs ring, frame-pulse or marker";
            }
        } else {
            return "unknown option: " + name;
        }
    }
    return "";
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    parsed.error = ParseInto(args, parsed.options);
    if (!parsed.error.empty() || !parsed.options.randomGame) return parsed;
    // Everything given on the command line wins over what the seed drew.
    const std::uint64_t randomSeed = *parsed.options.randomGame;
    parsed.options = RandomGame(randomSeed);
    ParseInto(args, parsed.options);
    return parsed;
}

}  // namespace practice
