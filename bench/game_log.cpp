#include "game_log.h"

#include <algorithm>

#include "click_pauses.h"
#include "support/practice_log.h"

namespace {

using practice_log::IsEvent;
using practice_log::IsIgnoredWhileAnimating;
using practice_log::IsPress;
using practice_log::IsRefusedSwap;
using practice_log::IsRestAfterMove;
using practice_log::IsRestAfterRefusal;
using practice_log::IsValidMove;
using practice_log::Number;
using practice_log::Tick;

// What a game's click tick adds to each move beyond the click pauses.
double ClickTickCostMs(double tickMs) {
    if (tickMs <= 0) return 0;
    return std::max(0.0, tickMs - bench::BetweenPressesMs) + tickMs / 2;
}

}  // namespace

MoveCounts CountMoves(const std::vector<std::string>& lines, std::uint64_t fromTick,
                      std::uint64_t toTick) {
    MoveCounts counts;
    for (const std::string& line : lines) {
        const bool refused = IsRefusedSwap(line);
        if (!refused && !IsEvent(line, "move")) continue;
        const auto tick = Tick(line);
        if (!tick || *tick < fromTick || *tick >= toTick) continue;
        if (refused) {
            ++counts.refused;
            continue;
        }
        ++counts.all;
        if (IsValidMove(line)) ++counts.valid;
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
        if (IsEvent(line, "start")) {
            summary.clickTickMs = static_cast<double>(Number(line, "click_tick_ms").value_or(0));
        }
        const auto tick = Tick(line);
        if (!tick || *tick < fromTick) continue;
        if (*tick >= toTick) {
            // The last move's animation counts whole, wherever the span ends.
            if (moveTick == None) break;
            if (!IsRestAfterMove(line)) continue;
            summary.animationMs += static_cast<double>(*tick - moveTick);
            ++summary.animationsTimed;
            break;
        }
        if (IsEvent(line, "move")) {
            ++summary.moves;
            if (IsValidMove(line)) {
                ++summary.valid;
                moveTick = *tick;
            }
        } else if (IsRestAfterMove(line)) {
            if (moveTick != None) {
                summary.animationMs += static_cast<double>(*tick - moveTick);
                ++summary.animationsTimed;
            }
            moveTick = None;
            restTick = *tick;
        } else if (IsPress(line)) {
            ++summary.presses;
            if (restTick != None)
                summary.reactionsMs.push_back(static_cast<double>(*tick - restTick));
            restTick = None;
        } else if (IsIgnoredWhileAnimating(line)) {
            ++summary.pressesWhileAnimating;
        } else if (IsRefusedSwap(line)) {
            ++summary.refused;
        }
    }
    return summary;
}

std::optional<std::uint64_t> FirstRestAfterMove(const std::vector<std::string>& lines,
                                                std::uint64_t fromTick) {
    for (const std::string& line : lines) {
        if (!IsRestAfterMove(line)) continue;
        const auto tick = Tick(line);
        if (tick && *tick >= fromTick) return tick;
    }
    return std::nullopt;
}

bool LastMoveAtRest(const std::vector<std::string>& lines) {
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (IsRestAfterMove(*line) || IsRestAfterRefusal(*line)) return true;
        if (IsEvent(*line, "move") || IsRefusedSwap(*line)) return false;
    }
    return true;
}

namespace {

// The moves the helper played, two presses each, and those the game took.
double MovesPlayed(const PlaySummary& play) { return play.presses / 2.0; }
double MovesTaken(const PlaySummary& play) { return play.moves + play.refused; }

}  // namespace

double TakenShare(const PlaySummary& play) {
    const double played = MovesPlayed(play);
    if (played == 0) return 1;
    return std::min(1.0, MovesTaken(play) / played);
}

bool TakenEnough(const PlaySummary& play, double minimumShare) {
    constexpr double MovesLostLearningTheTick = 1;
    const double lost = MovesPlayed(play) - MovesTaken(play);
    return TakenShare(play) >= minimumShare ||
           (play.clickTickMs > 0 && lost <= MovesLostLearningTheTick);
}

double IdealMoves(const PlaySummary& play, double spanMs) {
    const double animationMs =
        play.animationsTimed > 0 ? play.animationMs / play.animationsTimed : 0;
    return spanMs / (bench::MoveClickPausesMs + ClickTickCostMs(play.clickTickMs) + animationMs);
}

double RatioOfIdeal(const PlaySummary& play, double spanMs) {
    const double ideal = IdealMoves(play, spanMs);
    return ideal > 0 ? play.valid / ideal : 0;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[at];
}
