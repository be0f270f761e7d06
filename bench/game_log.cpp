#include "game_log.h"

#include <cstdlib>
#include <optional>

namespace {

constexpr char MoveEvent[] = "\"event\":\"move\"";
constexpr char RestAfterMove[] = "\"event\":\"rest\",\"after\":\"move\"";
constexpr char PressMessage[] = "\"msg\":\"WM_LBUTTONDOWN\"";
constexpr char IgnoredWhileAnimating[] = "\"event\":\"ignored\",\"reason\":\"animating\"";
constexpr char ValidMark[] = "\"valid\":true";
constexpr char TickField[] = "\"tick\":";
constexpr int DecimalBase = 10;

std::optional<std::uint64_t> Tick(const std::string& line) {
    const std::size_t at = line.find(TickField);
    if (at == std::string::npos) return std::nullopt;
    return std::strtoull(line.c_str() + at + sizeof TickField - 1, nullptr, DecimalBase);
}

}  // namespace

MoveCounts CountMoves(const std::vector<std::string>& lines, std::uint64_t fromTick,
                      std::uint64_t toTick) {
    MoveCounts counts;
    for (const std::string& line : lines) {
        if (line.find(MoveEvent) == std::string::npos) continue;
        const auto tick = Tick(line);
        if (!tick || *tick < fromTick || *tick >= toTick) continue;
        ++counts.all;
        if (line.find(ValidMark) != std::string::npos) ++counts.valid;
    }
    return counts;
}

PlaySummary SummarisePlay(const std::vector<std::string>& lines, std::uint64_t fromTick,
                          std::uint64_t toTick) {
    constexpr std::uint64_t None = 0;  // no tick of the log is 0: it counts from boot
    PlaySummary summary;
    std::uint64_t moveTick = None;  // the last valid move, until its rest
    std::uint64_t restTick = None;  // the last rest, until the next press
    for (const std::string& line : lines) {
        const auto tick = Tick(line);
        if (!tick || *tick < fromTick || *tick >= toTick) continue;
        const auto has = [&](const char* text) { return line.find(text) != std::string::npos; };
        if (has(MoveEvent)) {
            ++summary.moves;
            if (has(ValidMark)) {
                ++summary.valid;
                moveTick = *tick;
            }
        } else if (has(RestAfterMove)) {
            if (moveTick != None) summary.animationMs += static_cast<double>(*tick - moveTick);
            moveTick = None;
            restTick = *tick;
        } else if (has(PressMessage)) {
            if (restTick != None)
                summary.reactionsMs.push_back(static_cast<double>(*tick - restTick));
            restTick = None;
        } else if (has(IgnoredWhileAnimating)) {
            ++summary.pressesWhileAnimating;
        }
    }
    return summary;
}
