#include "app/cycle_driver.h"

#include "app/bot_state.h"
#include "board/board_view.h"
#include "board/capture.h"
#include "board/rest.h"
#include "desktop/click.h"
#include "desktop/desktop.h"
#include "search/find_move.h"

namespace {

// The game's ready button: its colour at the probe point, and where to click it.
constexpr std::int32_t ReadyProbeOffsetX = 284;
constexpr std::int32_t ReadyProbeOffsetY = 212;
constexpr ColourValue ReadyColour = 0xA03800;
constexpr std::int32_t ReadyClickX = 382;
constexpr std::int32_t ReadyClickY = 387;

void ClickReadyButtonIfShown() {
    const ColourValue probe = ReadScreenPixel(Bot.screenDc, Bot.WindowRect.left + ReadyProbeOffsetX,
                                              Bot.WindowRect.top + ReadyProbeOffsetY);
    if (probe != ReadyColour) return;
    ClickAt(ReadyClickX, ReadyClickY);
    ProcessPendingEvents();
}

// The screen changes at most once a display frame (60 a second); looking more often
// only finds the same picture again, at the cost of window queries and a copy of the
// board each time.
constexpr std::int64_t ScreenFrameMs = 16;

// A cycle that finds nothing to play looks again, a display frame later, for this long
// before it hands over to the next cycle's thread: starting a thread costs about 4 ms of
// processor time under Wine (measured), as much as four looks at the board, and sixty
// of them a second would cost a quarter of a core. Short enough that Stop and a close,
// which wait for the cycle in progress, still answer at once.
constexpr std::int64_t CycleWatchMs = 250;

// Sleeps until a display frame has passed since the previous look began.
void WaitForNextScreenFrame() {
    const std::int64_t now = SteadyMilliseconds();
    if (Bot.lastLookMs != NoLookYet && now - Bot.lastLookMs < ScreenFrameMs) {
        SleepMilliseconds(static_cast<int>(Bot.lastLookMs + ScreenFrameMs - now));
    }
    Bot.lastLookMs = SteadyMilliseconds();
}

void EndChain() {
    Bot.chainActive.store(false);
    PostChainEnded();
}

// Whatever the screen showed while the game was out of view may linger until the game
// repaints; asking it to repaint now, and judging only pictures seen from here on, keeps
// a covering window's picture from being played.
void ComeBackIntoView() {
    RepaintWindow(Bot.gameWindow);
    RestartRest();
    Bot.gameInView = true;
}

// Reads the board and plays a move only on a board at rest that is still in view after
// the capture: a window may have covered it meanwhile. True when a move was played.
bool PlayBoardAtRest() {
    ResetCycle();
    CaptureBoard();
    ProcessPendingEvents();
    if (!BoardAtRest()) return false;
    if (LookAtGame() != GameView::InView) {
        Bot.gameInView = false;
        return false;
    }
    const bool played = FindMove();
    if (played) NoteMovePlayed(SteadyMilliseconds());
    ProcessPendingEvents();
    return played;
}

enum class Look { Played, NothingToPlay, GameGone };

// One look at the game: the ready button if it shows, then the board if it is in view.
Look LookAndPlay() {
    switch (LookAtGame()) {
        case GameView::Gone:
            return Look::GameGone;
        case GameView::OutOfView:
            Bot.gameInView = false;
            return Look::NothingToPlay;
        case GameView::InView:
            if (!Bot.gameInView) ComeBackIntoView();
            if (Bot.autoReady.load(std::memory_order_relaxed)) ClickReadyButtonIfShown();
            return PlayBoardAtRest() ? Look::Played : Look::NothingToPlay;
    }
    return Look::NothingToPlay;
}

}  // namespace

void RunCycle() {
    // Announced before running is looked at: a close that clears running either is
    // seen here or sees this cycle and waits for it (see OnWindowClosing).
    Bot.cycleActive.store(true);
    const std::int64_t watchUntil = SteadyMilliseconds() + CycleWatchMs;
    for (;;) {
        WaitForNextScreenFrame();
        if (Bot.running.load() == 0) {
            Bot.cycleActive.store(false);
            EndChain();
            return;
        }
        const Look look = LookAndPlay();
        if (look == Look::GameGone) {
            // Nothing is left to play: the panel goes back to idle.
            Bot.running.store(0);
            Bot.cycleActive.store(false);
            EndChain();
            return;
        }
        if (look == Look::Played || SteadyMilliseconds() >= watchUntil) break;
    }
    Bot.cycleActive.store(false);

    if (!StartDetachedThread(RunCycle)) {
        // Without a next thread the chain is over; the panel must not stay in Running.
        Bot.running.store(0);
        EndChain();
    }
}
