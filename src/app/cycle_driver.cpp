#include "app/cycle_driver.h"

#include "app/bot_state.h"
#include "board/capture.h"
#include "desktop/click.h"
#include "desktop/desktop.h"
#include "search/find_move.h"

namespace {

// The game's ready button: its colour at the probe point, and where to click it.
constexpr std::int32_t ReadyProbeOffsetY = 212;
constexpr ColourValue ReadyColour = 0xA03800;
constexpr std::int32_t ReadyClickX = 382;
constexpr std::int32_t ReadyClickY = 387;

void ClickReadyButtonIfShown() {
    const ColourValue probe = ReadScreenPixel(Bot.screenDc, Bot.WindowRect.left + OriginOffsetX,
                                              Bot.WindowRect.top + ReadyProbeOffsetY);
    if (probe != ReadyColour) return;
    ClickAt(ReadyClickX, ReadyClickY);
    ProcessPendingEvents();
}

void EndChain() {
    Bot.chainActive.store(false);
    PostChainEnded();
}

}  // namespace

void RunCycle() {
    // Announced before running is looked at: a close that clears running either is
    // seen here or sees this cycle and waits for it (see OnWindowClosing).
    Bot.cycleActive.store(true);
    if (Bot.running.load() == 0) {
        Bot.cycleActive.store(false);
        EndChain();
        return;
    }
    if (Bot.autoReady.load(std::memory_order_relaxed)) ClickReadyButtonIfShown();
    ResetCycle();
    CaptureBoard();
    ProcessPendingEvents();
    FindMove();
    ProcessPendingEvents();
    Bot.cycleActive.store(false);

    if (!StartDetachedThread(RunCycle)) {
        // Without a next thread the chain is over; the panel must not stay in Running.
        Bot.running.store(0);
        EndChain();
    }
}
