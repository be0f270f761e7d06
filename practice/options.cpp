#include "options.h"

#include <charconv>

namespace practice {
namespace {

constexpr int kMaxCoordinate = 100000;
constexpr int kMaxAnimationMs = 10000;
constexpr int kMaxRoundSeconds = 86400;
constexpr int kMaxHintSeconds = 3600;

// Each kind's name and its switch, in the order they are logged.
struct IdleName {
    const char* name;
    bool IdleKinds::*flag;
};
constexpr IdleName kIdleNames[] = {
    {"glint", &IdleKinds::glint}, {"sparkle", &IdleKinds::sparkle},
    {"marks", &IdleKinds::marks}, {"particles", &IdleKinds::particles},
    {"hint", &IdleKinds::hint},
};

// none, all, or names joined by commas; false when a name is unknown or missing.
bool ParseIdleKinds(const std::string& text, IdleKinds& out) {
    IdleKinds kinds;
    if (text == "none") {
        out = kinds;
        return true;
    }
    if (text == "all") {
        for (const IdleName& idle : kIdleNames) kinds.*idle.flag = true;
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
    "[--dpi-aware] [--idle none|all|glint,sparkle,marks,particles,hint] [--hint-seconds N]";

const char* ReadyModeName(ReadyMode mode) {
    switch (mode) {
        case ReadyMode::kNone:
            return "none";
        case ReadyMode::kFirst:
            return "first";
        case ReadyMode::kRounds:
            return "rounds";
    }
    return "";
}

const char* AnimationStyleName(AnimationStyle style) {
    switch (style) {
        case AnimationStyle::kSteps:
            return "steps";
        case AnimationStyle::kSmooth:
            return "smooth";
    }
    return "";
}

std::vector<std::string> IdleKindNames(const IdleKinds& kinds) {
    std::vector<std::string> names;
    for (const IdleName& idle : kIdleNames) {
        if (kinds.*idle.flag) names.push_back(idle.name);
    }
    return names;
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    Options& o = parsed.options;
    const auto fail = [&](const std::string& why) {
        parsed.error = why;
        return parsed;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Values an option needs, after its name.
        const auto value = [&](size_t k) -> const std::string* {
            return i + k < args.size() ? &args[i + k] : nullptr;
        };
        if (name == "--minimised" || name == "--minimized") {
            o.minimised = true;
        } else if (name == "--dpi-aware") {
            o.dpiAware = true;
        } else if (name == "--at") {
            if (!value(2) || !ParseNumber(*value(1), -kMaxCoordinate, kMaxCoordinate, o.x) ||
                !ParseNumber(*value(2), -kMaxCoordinate, kMaxCoordinate, o.y)) {
                return fail("--at needs two whole numbers X Y");
            }
            i += 2;
        } else if (name == "--kinds") {
            if (!value(1) || !ParseNumber(*value(1), kMinKinds, kMaxKinds, o.kinds)) {
                return fail("--kinds needs a number from 3 to 8");
            }
            ++i;
        } else if (name == "--seed") {
            std::uint64_t seed = 0;
            if (!value(1) || !ParseNumber(*value(1), std::uint64_t{0}, UINT64_MAX, seed)) {
                return fail("--seed needs a non-negative whole number");
            }
            o.seed = seed;
            ++i;
        } else if (name == "--animation-ms") {
            if (!value(1) || !ParseNumber(*value(1), 0, kMaxAnimationMs, o.animationMs)) {
                return fail("--animation-ms needs a number from 0 to 10000");
            }
            ++i;
        } else if (name == "--animation") {
            const std::string* style = value(1);
            if (style && *style == "steps") {
                o.animation = AnimationStyle::kSteps;
            } else if (style && *style == "smooth") {
                o.animation = AnimationStyle::kSmooth;
            } else {
                return fail("--animation needs steps or smooth");
            }
            ++i;
        } else if (name == "--round-seconds") {
            if (!value(1) || !ParseNumber(*value(1), 1, kMaxRoundSeconds, o.roundSeconds)) {
                return fail("--round-seconds needs a number from 1 to 86400");
            }
            ++i;
        } else if (name == "--idle") {
            if (!value(1) || !ParseIdleKinds(*value(1), o.idle)) {
                return fail(
                    "--idle needs none, all, or some of glint,sparkle,marks,particles,hint "
                    "joined by commas");
            }
            ++i;
        } else if (name == "--hint-seconds") {
            if (!value(1) || !ParseNumber(*value(1), 1, kMaxHintSeconds, o.hintSeconds)) {
                return fail("--hint-seconds needs a number from 1 to 3600");
            }
            ++i;
        } else if (name == "--log") {
            if (!value(1) || value(1)->empty()) return fail("--log needs a file path");
            o.logPath = *value(1);
            ++i;
        } else if (name == "--ready") {
            const std::string* mode = value(1);
            if (mode && *mode == "none") {
                o.ready = ReadyMode::kNone;
            } else if (mode && *mode == "first") {
                o.ready = ReadyMode::kFirst;
            } else if (mode && *mode == "rounds") {
                o.ready = ReadyMode::kRounds;
            } else {
                return fail("--ready needs none, first or rounds");
            }
            ++i;
        } else {
            return fail("unknown option: " + name);
        }
    }
    return parsed;
}

}  // namespace practice
