#pragma once
// --click-tick: the game reads the mouse on a steady logic tick, one every period from the
// start, and keeps one click for it. A click waits in the slot until a tick takes it; a
// newer click replaces one still waiting.

#include <cstdint>
#include <optional>

#include "board.h"
#include "layout.h"

namespace practice {

// A click taken from the mouse but not played yet, with what playing it needs.
struct WaitingClick {
    Cell cell;
    Point point;             // where it came, for the log
    std::uint32_t time = 0;  // the message's own time stamp
};

class ClickTicker {
  public:
    // periodMs must be positive; ticks fall on startMs plus whole periods.
    ClickTicker(std::uint64_t periodMs, std::uint64_t startMs);

    // Puts the click in the slot; returns the one it replaced, if any.
    std::optional<WaitingClick> Put(const WaitingClick& click);
    // The click in the slot, taken out of it.
    std::optional<WaitingClick> Take();
    bool Waiting() const { return slot_.has_value(); }
    // The latest tick up to nowMs, when it is one not passed before; passes it. Ticks missed
    // in between (a late timer) are passed with it: the slot has one click to give.
    std::optional<std::uint64_t> PassDueTick(std::uint64_t nowMs);
    // The first tick not yet passed.
    std::uint64_t NextTickMs() const { return lastTickMs_ + periodMs_; }

  private:
    std::uint64_t periodMs_;
    std::uint64_t startMs_;
    std::uint64_t lastTickMs_;
    std::optional<WaitingClick> slot_;
};

}  // namespace practice
