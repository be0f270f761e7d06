#pragma once
// The panel's second line: how the run goes (moves, moves a minute, time since Start),
// kept after the run until the next Start; before the first run, the start/stop hotkey.

#include <atomic>
#include <cstdint>
#include <string>

#include "desktop/desktop.h"

struct SessionRecord {
    // When the run began and ended; the end is written by the cycle that ends the chain.
    std::atomic<std::int64_t> startedMs{NotSinceStart};
    std::atomic<std::int64_t> endedMs{NotSinceStart};
    // The text the line shows; by the panel's thread.
    std::string shownText;
};

extern SessionRecord Session;

// A run begins now, on the panel's thread.
void BeginSession();
// The run has ended now; from any thread, the first call of a run counts.
void EndSession();

// "12 步 · 36/分 · 2:05": the moves, the moves a minute and the time, as hours only when
// there are any.
std::string SessionText(std::int32_t moves, std::int64_t elapsedMs);
// "热键 Ctrl+F8", or that there is none.
std::string HotkeyLineText(KeyCombination hotkey, bool registered);

// Shows the line as it now stands, if it does not say it yet; on the panel's thread only.
void ShowSessionLine();
