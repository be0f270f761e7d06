#include "app/panel/session_line.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "app/panel/panel.h"
#include "app/panel/status_line.h"

namespace {

struct SessionRecord {
    // When the run began and ended; the end is written by the cycle that ends the chain.
    std::atomic<std::int64_t> startedMs{NotSinceStart};
    std::atomic<std::int64_t> endedMs{NotSinceStart};
    // What the line says before the first run (the start/stop hotkey), and the text it
    // shows; by the panel's thread.
    std::string beforeFirstRun;
    std::string shownText;
};
SessionRecord Session;

constexpr std::int64_t MillisecondsPerSecond = 1000;
constexpr std::int64_t MillisecondsPerMinute = 60 * MillisecondsPerSecond;
// The pace of the first second would swing wildly with each move.
constexpr std::int64_t LeastPaceSpanMs = MillisecondsPerSecond;

std::string ElapsedText(std::int64_t elapsedMs) {
    const std::int64_t seconds = std::max<std::int64_t>(elapsedMs, 0) / MillisecondsPerSecond;
    char text[32];
    if (seconds >= 3600) {
        std::snprintf(
            text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
            static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    }
    return text;
}

}  // namespace

void BeginSession() {
    Session.startedMs.store(SteadyMilliseconds());
    Session.endedMs.store(NotSinceStart);
}

void EndSession() {
    std::int64_t notEnded = NotSinceStart;
    Session.endedMs.compare_exchange_strong(notEnded, SteadyMilliseconds());
}

std::string SessionText(std::int32_t moves, std::int64_t elapsedMs) {
    const std::int64_t span = std::max(elapsedMs, LeastPaceSpanMs);
    const std::int64_t pace = (std::int64_t{moves} * MillisecondsPerMinute + span / 2) / span;
    return std::to_string(moves) + " 步 · " + std::to_string(pace) + "/分 · " +
           ElapsedText(elapsedMs);
}

void ShowSessionLine() {
    const std::int64_t started = Session.startedMs.load();
    std::string text;
    if (started == NotSinceStart) {
        text = Session.beforeFirstRun;
    } else {
        const std::int64_t ended = Session.endedMs.load();
        const std::int64_t until = ended != NotSinceStart ? ended : SteadyMilliseconds();
        text = SessionText(MovesPlayed(), until - started);
    }
    if (text == Session.shownText) return;
    Session.shownText = text;
    SetSessionText(text.c_str());
}

void ShowBeforeFirstRun(const std::string& text) {
    Session.beforeFirstRun = text;
    ShowSessionLine();
}

void ResetSession() {
    // Field by field: the atomics cannot be assigned as a whole.
    Session.startedMs.store(NotSinceStart);
    Session.endedMs.store(NotSinceStart);
    Session.beforeFirstRun.clear();
    Session.shownText.clear();
}
