#pragma once
// The panel's second line: how the run goes (moves, moves a minute, time since Start),
// kept after the run until the next Start; before the first run, the start/stop hotkey.

#include <cstdint>
#include <string>

#include "desktop/desktop.h"

// A run begins now, on the panel's thread.
void BeginSession();
// The run has ended now; from any thread, the first call of a run counts.
void EndSession();

// "12 步 · 36/分 · 2:05": the moves, the moves a minute and the time, as hours only when
// there are any.
std::string SessionText(std::int32_t moves, std::int64_t elapsedMs);
// Shows the line as it now stands, if it does not say it yet; on the panel's thread only.
void ShowSessionLine();
// What the line says until the first run, shown at once if that is now.
void ShowBeforeFirstRun(const std::string& text);
// As at start-up: no run yet.
void ResetSession();
