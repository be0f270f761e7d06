#include "app/cycle_driver.h"

#include <optional>

#include "app/bot_state.h"
#include "app/status_line.h"
#include "board/board_view.h"
#include "board/capture.h"
#include "board/rest.h"
#include "desktop/click.h"
#include "desktop/desktop.h"
#include "search/find_move.h"
#include "search/pair_scan.h"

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

// A board that has not come to rest for this long is said to be waited for; shorter
// waits are part of play (a move's animation).
constexpr std::int64_t WaitingShownAfterMs = 1000;
// Reads may fail for a moment (a secure desktop shown for a prompt); failing this long,
// the screen cannot be read.
constexpr std::int64_t ScreenUnreadableAfterMs = 1000;

void EndChain(HelperStatus reason) {
    Bot.running.store(0);
    Bot.status.store(reason);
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
    Bot.boardOverlaid = false;
}

enum class Look { Played, AtRest, NotAtRest, OutOfView, GameGone, ClicksRefused, Unreadable };

// What a look ends with when the game is not in view; none when it is.
std::optional<Look> NotInView(GameView view) {
    switch (view) {
        case GameView::Gone:
            return Look::GameGone;
        case GameView::OutOfView:
            Bot.gameInView = false;
            return Look::OutOfView;
        case GameView::Overlaid:
            // The game is left as it is: asked to repaint at every look while such a
            // window shows, it would redraw as often as the helper looks.
            Bot.boardOverlaid = true;
            return Look::OutOfView;
        case GameView::InView:
            break;
    }
    return std::nullopt;
}

// A capture that could not be read; the screen counts as unreadable once that has lasted.
Look NothingRead() {
    const std::int64_t now = SteadyMilliseconds();
    if (Bot.screenUnreadableSinceMs == NotSinceStart) Bot.screenUnreadableSinceMs = now;
    return now - Bot.screenUnreadableSinceMs >= ScreenUnreadableAfterMs ? Look::Unreadable
                                                                        : Look::NotAtRest;
}

// Reads the board and plays a move only on a board at rest that is still in view after
// the capture: a window may have covered it meanwhile.
Look PlayBoardAtRest() {
    ResetCycle();
    const bool read = CaptureBoard();
    ProcessPendingEvents();
    if (!read) return NothingRead();
    Bot.screenUnreadableSinceMs = NotSinceStart;
    if (!BoardAtRest()) return Look::NotAtRest;
    Bot.restSeenMs = SteadyMilliseconds();
    const GameView view = ConfirmGameInView();
    // Once a layered window that showed over the board shows nothing, its picture may
    // linger until the game repaints (Wine, without a compositor): the first picture
    // then is not taken for the game's.
    const bool firstAfterOverlay = view == GameView::InView && Bot.boardOverlaid;
    NoteGameInView(view == GameView::InView && !firstAfterOverlay, SteadyMilliseconds());
    if (const std::optional<Look> away = NotInView(view)) return *away;
    if (firstAfterOverlay) {
        ComeBackIntoView();
        return Look::NotAtRest;
    }
    const bool played = FindMove();
    ProcessPendingEvents();
    if (Bot.clicksRefused) return Look::ClicksRefused;
    if (!played) return Look::AtRest;
    NoteMovePlayed(LastPlayedCandidate(), SteadyMilliseconds());
    Bot.movesPlayed.fetch_add(1);
    return Look::Played;
}

// One look at the game: the ready button if it shows, then the board if it is in view.
Look LookAndPlay() {
    if (const std::optional<Look> away = NotInView(LookAtGame())) return *away;
    if (!Bot.gameInView) ComeBackIntoView();
    if (Bot.autoReady.load(std::memory_order_relaxed)) ClickReadyButtonIfShown();
    if (Bot.clicksRefused) return Look::ClicksRefused;
    return PlayBoardAtRest();
}

void ReportLook(Look look) {
    switch (look) {
        case Look::OutOfView:
            ReportStatus(HelperStatus::GameOutOfView);
            return;
        case Look::NotAtRest:
            // A window found showing over the board is taken to show there until the
            // board is seen at rest without it.
            if (Bot.boardOverlaid) {
                ReportStatus(HelperStatus::GameOutOfView);
            } else if (SteadyMilliseconds() - Bot.restSeenMs >= WaitingShownAfterMs) {
                ReportStatus(HelperStatus::WaitingForRest);
            } else {
                ReportStatus(HelperStatus::Playing);
            }
            return;
        default:
            ReportStatus(HelperStatus::Playing);
            return;
    }
}

// The reason a look ends the chain for, if it does.
std::optional<HelperStatus> ChainEndFor(Look look) {
    switch (look) {
        case Look::GameGone:
            return HelperStatus::GameClosed;
        case Look::ClicksRefused:
            return HelperStatus::ClicksRefused;
        case Look::Unreadable:
            return HelperStatus::ScreenUnreadable;
        default:
            return std::nullopt;
    }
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
            EndChain(HelperStatus::Idle);
            return;
        }
        const Look look = LookAndPlay();
        // Nothing is left to play, or nothing can be: the panel goes back to idle with
        // the reason.
        if (const std::optional<HelperStatus> reason = ChainEndFor(look)) {
            Bot.cycleActive.store(false);
            EndChain(*reason);
            return;
        }
        ReportLook(look);
        if (look == Look::Played || SteadyMilliseconds() >= watchUntil) break;
    }
    Bot.cycleActive.store(false);

    // Without a next thread the chain is over; the panel must not stay in Running.
    if (!StartDetachedThread(RunCycle)) EndChain(HelperStatus::Idle);
}
