#pragma once
// The bot's repeated unit of work, and the chain of threads that runs it.

#include <atomic>

// Flags shared between the user-interface thread and the cycles' threads.
struct ChainFlags {
    // The auto-ready box's ticked state, kept by the user-interface thread so that a
    // cycle on a worker never has to ask the control window.
    std::atomic<bool> autoReady{false};
    // True from a Start until the chain of cycles it began has ended.
    std::atomic<bool> chainActive{false};
    // True while a cycle may use the state records.
    std::atomic<bool> cycleActive{false};
};

extern ChainFlags Chain;

// Prepares every record the cycles keep for a new run, once the game has been placed
// and measured; gameNotPlaced when it could not be placed where it was to stand. On the
// user-interface thread, while no chain runs.
void BeginRun(bool gameNotPlaced);

// Optionally clicks the ready button, reads the board, plays at most one move and
// hands over to a new thread that runs the next cycle.
void RunCycle();
