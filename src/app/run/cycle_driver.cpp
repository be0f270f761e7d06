#include "app/run/cycle_driver.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "app/board_view/board_reading.h"
#include "app/panel/session_line.h"
#include "app/panel/status_line.h"
#include "board/board_view.h"
#include "board/capture.h"
#include "board/grouping.h"
#include "board/near_shades.h"
#include "board/rest.h"
#include "board/tile_watch.h"
#include "desktop/click.h"
#include "desktop/desktop.h"
#include "search/find_move.h"
#include "search/marked_cells.h"
#include "search/move_answers.h"
#include "search/pair_scan.h"
#include "state/bot_state.h"

ChainFlags Chain;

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
    if (probe != ReadyColour || !GameAnswersClicks(Bot.gameWindow)) return;
    const PointerGivenBack pointerBack;
    ClickAt(Bot.gameWindow, ReadyClickX, ReadyClickY);
    ProcessPendingEvents();
}

// The screen changes at most once a display frame (60 a second); looking more often
// only finds the same picture again, at the cost of window queries and a copy of the
// board each time.
constexpr std::int64_t ScreenFrameMs = 16;

// A cycle that finds nothing to play looks again, a display frame later, for this long
// before it hands over to the next cycle's thread: starting a thread costs about 4 ms of
// processor time under Wine, as much as four looks at the board, and sixty
// of them a second would cost a quarter of a core. Short enough that Stop and a close,
// which wait for the cycle in progress, still answer at once.
constexpr std::int64_t CycleWatchMs = 250;

// A board at rest with nothing to play for this long is looked at only this often: it
// changes only when the game changes it on its own (a reshuffle, a hint) or the user plays,
// and each look reads the whole board. Waiting on it then costs a sixth as much, and a
// change is still met within a few display frames.
constexpr std::int64_t QuietAfterMs = 1000;
constexpr std::int64_t QuietLookMs = 100;
// Meanwhile a cycle watches this long before it hands over: Stop and a close are still
// seen at the next look, and four threads a second would cost as much as the looks.
constexpr std::int64_t QuietCycleWatchMs = 1000;

// Looks with nothing to click ask the game this often whether it answers: a game that
// hangs on a board without a move, or mid-animation, is then said not to answer too.
// Before a click it is asked every time (GameAnswersClicks).
constexpr std::int64_t IdleAskIntervalMs = 250;

// What the cycles of one run keep from one look to the next.
struct CycleRecord {
    std::int64_t lastLookMs = NotSinceStart;  // when the last look at the screen began
    std::int64_t restSeenMs = 0;              // when the board was last at rest, or Start
    std::int64_t playedMs = 0;                // when the last move was played, or Start
    std::int64_t screenUnreadableSinceMs = NotSinceStart;  // since when every read failed
    std::int64_t oneColourSinceMs = NotSinceStart;         // since when every cell read one colour
    std::int64_t askedMs = NotSinceStart;  // when a look last asked the game if it answers
    // Since when every look has found the board at rest with nothing to play.
    std::int64_t nothingToPlaySinceMs = NotSinceStart;
    bool gameSilent = false;  // and it did not: asked at every look until it does
    MoveCells movePlayed;     // the last move played since Start, for the board view
};
CycleRecord Cycles;

// Whether the board has long been at rest with nothing to play.
bool Quiet(std::int64_t nowMs) {
    return Cycles.nothingToPlaySinceMs != NotSinceStart &&
           nowMs - Cycles.nothingToPlaySinceMs >= QuietAfterMs;
}

// Sleeps until a display frame has passed since the previous look began, or longer on a
// board that has long had nothing to play.
void WaitForNextLook() {
    const std::int64_t now = SteadyMilliseconds();
    const std::int64_t interval = Quiet(now) ? QuietLookMs : ScreenFrameMs;
    if (Cycles.lastLookMs != NotSinceStart && now - Cycles.lastLookMs < interval) {
        SleepMilliseconds(static_cast<int>(Cycles.lastLookMs + interval - now));
    }
    Cycles.lastLookMs = SteadyMilliseconds();
}

// A board that has not come to rest for this long is said to be waited for; shorter
// waits are part of play (a move's animation).
constexpr std::int64_t WaitingShownAfterMs = 1000;
// A board at rest with no move played for this long is said to have none: a game
// reshuffles a board without moves within a few seconds.
constexpr std::int64_t NoMoveShownAfterMs = 3000;
// Reads may fail for a moment (a secure desktop shown for a prompt); failing this long,
// the screen cannot be read.
constexpr std::int64_t ScreenUnreadableAfterMs = 1000;
// A board read as one colour in every cell has nothing to play. A game drawn by the
// graphics card may show screen reads its window black, or one flat colour, for good;
// a flash between pictures lasts far less than this.
constexpr std::int64_t OneColourBoardUnreadableAfterMs = 1000;

void EndChain(HelperStatus reason) {
    Bot.running.store(0);
    RecordStatus(reason);
    EndSession();
    Chain.chainActive.store(false);
    PostChainEnded();
}

enum class Look {
    GameNotAnswering,
    Played,
    AtRest,
    MovesRefused,  // at rest, every move found there left unanswered
    NotAtRest,
    OutOfView,
    GameGone,
    ClicksRefused,
    Unreadable,
    BoardUnreadable,  // every cell has read one colour for a while
    HandOnMouse,      // the user moves the mouse that plays
};

// Notes whether the look found the board at rest with nothing to play.
void NoteNothingToPlay(Look look) {
    if (look != Look::AtRest && look != Look::MovesRefused) {
        Cycles.nothingToPlaySinceMs = NotSinceStart;
    } else if (Cycles.nothingToPlaySinceMs == NotSinceStart) {
        Cycles.nothingToPlaySinceMs = Cycles.lastLookMs;
    }
}

// What a look ends with when the game is not in view.
Look AwayFromView(GameView view) {
    return view == GameView::Gone ? Look::GameGone : Look::OutOfView;
}

// A capture that could not be read; the screen counts as unreadable once that has lasted.
Look NothingRead() {
    const std::int64_t now = SteadyMilliseconds();
    if (Cycles.screenUnreadableSinceMs == NotSinceStart) Cycles.screenUnreadableSinceMs = now;
    return now - Cycles.screenUnreadableSinceMs >= ScreenUnreadableAfterMs ? Look::Unreadable
                                                                           : Look::NotAtRest;
}

// Whether the last capture read the same colour in every cell.
bool EveryCellOneColour() {
    const ColourList& colours = SeenColours();
    return !colours.empty() && std::ranges::all_of(colours, [&colours](ColourValue colour) {
        return colour == colours.front();
    });
}

// A board read as one colour: never played, and said to be unreadable once that has lasted.
Look OneColourBoard() {
    const std::int64_t now = SteadyMilliseconds();
    if (Cycles.oneColourSinceMs == NotSinceStart) Cycles.oneColourSinceMs = now;
    return now - Cycles.oneColourSinceMs >= OneColourBoardUnreadableAfterMs ? Look::BoardUnreadable
                                                                            : Look::NotAtRest;
}

// How the game left the last move unanswered: it shook the pair, or it marks the tile
// clicked last and not the one clicked first, having lost the first click.
Unanswered HowLastMoveWentUnanswered() {
    if (LastMoveRefused()) return Unanswered::Refused;
    const MoveCells move = LastMoveMade();
    return TileMarked(move.candidate) && !TileMarked(move.target) ? Unanswered::SecondClickSelected
                                                                  : Unanswered::Silently;
}

// A board at rest showing the picture the last move was played on: the game left the move
// unanswered, or shook the pair to refuse it. Any other picture at rest: the board has
// changed since.
void JudgeLastMove() {
    if (ShowsPictureOfLastMove()) {
        NoteMoveUnanswered(HowLastMoveWentUnanswered());
    } else {
        NoteBoardChanged();
    }
}

// A board with no move by exact colour is searched again with shades a unit apart taken as
// one: a kind drawn a unit off in some cells would otherwise hold play for good, while on
// every board with a move by exact colour the move played stays the same.
bool FindMoveAmongNearShades() {
    Bot.GroupList.clear();
    BuildGroups(MergeNearShades(PlayableColours()));
    return FindMove();
}

// Asks the game whether it answers, and notes a silence. A game that answers again after
// one is asked to repaint, and its picture is judged afresh: what the screen showed
// meanwhile may be a frame from before its last move, which it had not painted yet
// (seen under Wine: that move was played again, on the board it had made).
bool GameAnswersNow() {
    Cycles.askedMs = SteadyMilliseconds();
    if (!WindowAnswers(Bot.gameWindow, GameAnswerLimitMs)) {
        Cycles.gameSilent = true;
        return false;
    }
    if (Cycles.gameSilent) {
        Cycles.gameSilent = false;
        RepaintWindow(Bot.gameWindow);
        RestartRest();
    }
    return true;
}

// A silence found by the ask before a click.
Look FoundSilent() {
    Cycles.gameSilent = true;
    return Look::GameNotAnswering;
}

// Reads the board and plays a move only on a board at rest that is still in view after
// the capture: a window may have covered it meanwhile.
Look PlayBoardAtRest() {
    ResetCycle();
    const bool read = CaptureBoard();
    ProcessPendingEvents();
    if (!read) return NothingRead();
    Cycles.screenUnreadableSinceMs = NotSinceStart;
    if (EveryCellOneColour()) return OneColourBoard();
    Cycles.oneColourSinceMs = NotSinceStart;
    if (!BoardAtRest()) return Look::NotAtRest;
    Cycles.restSeenMs = SteadyMilliseconds();
    const GameView view = ConfirmGameInView();
    if (view != GameView::InView) return AwayFromView(view);
    JudgeLastMove();
    NoteMarkedCells(CellsLeftOut());
    bool played = FindMove();
    ProcessPendingEvents();
    if (!played && AvoidingMarkedCells() && !ClicksRefused() && !GameFoundNotAnswering()) {
        StopAvoidingMarkedCells();
        played = FindMove();
    }
    if (!played && !ClicksRefused() && !GameFoundNotAnswering()) {
        played = FindMoveAmongNearShades();
    }
    if (ClicksRefused()) return Look::ClicksRefused;
    if (GameFoundNotAnswering()) return FoundSilent();
    if (!played) return AnyPassedOver() ? Look::MovesRefused : Look::AtRest;
    // A move's last click goes to its candidate cell, where the game now takes its pointer
    // to be.
    NoteMovePlayed(Bot.candidateCell, SteadyMilliseconds());
    Cycles.playedMs = SteadyMilliseconds();
    Cycles.movePlayed = LastMoveMade();
    CountMovePlayed();
    return Look::Played;
}

// One look at the game: the ready button if it shows, then the board if it is in view.
Look LookAndPlay() {
    ResetAnswerCheck();
    if (Cycles.gameSilent && !GameAnswersNow()) return Look::GameNotAnswering;
    const GameView view = LookAtGame();
    if (view != GameView::InView) return AwayFromView(view);
    if (UserHandOnMouse()) return Look::HandOnMouse;
    if (Chain.autoReady.load(std::memory_order_relaxed)) ClickReadyButtonIfShown();
    if (ClicksRefused()) return Look::ClicksRefused;
    if (GameFoundNotAnswering()) return FoundSilent();
    return PlayBoardAtRest();
}

// What play says while it goes on: a game that has taken no posted click is said to want
// the real mouse, once that can be told.
void ReportPlaying(HelperStatus status) {
    ReportStatus(PostedClicksIgnored() && !ClicksByMouse() ? HelperStatus::PostedClicksIgnored
                                                           : status);
}

void ReportLook(Look look) {
    switch (look) {
        case Look::GameNotAnswering:
            ReportStatus(HelperStatus::GameNotAnswering);
            return;
        case Look::BoardUnreadable:
            ReportStatus(HelperStatus::BoardUnreadable);
            return;
        case Look::OutOfView:
            ReportStatus(HelperStatus::GameOutOfView);
            return;
        case Look::HandOnMouse:
            ReportStatus(HelperStatus::WaitingForMouse);
            return;
        case Look::MovesRefused:
            ReportPlaying(HelperStatus::MovesRefused);
            return;
        case Look::AtRest:
            ReportPlaying(SteadyMilliseconds() - Cycles.playedMs >= NoMoveShownAfterMs
                              ? HelperStatus::NoMoveFound
                              : HelperStatus::Playing);
            return;
        case Look::NotAtRest:
            // A window found showing over the board is taken to show there until the
            // board is seen at rest without it.
            if (BoardOverlaid()) {
                ReportStatus(HelperStatus::GameOutOfView);
            } else if (SteadyMilliseconds() - Cycles.restSeenMs >= WaitingShownAfterMs) {
                ReportStatus(HelperStatus::WaitingForRest);
            } else {
                ReportStatus(HelperStatus::Playing);
            }
            return;
        default:
            ReportPlaying(HelperStatus::Playing);
            return;
    }
}

// A look that clicked nothing, told as the game not answering when it did not lately.
Look AskedWhileIdle(Look look) {
    if (look != Look::NotAtRest && look != Look::AtRest && look != Look::MovesRefused) return look;
    if (Cycles.askedMs != NotSinceStart &&
        SteadyMilliseconds() - Cycles.askedMs < IdleAskIntervalMs) {
        return look;
    }
    return GameAnswersNow() ? look : Look::GameNotAnswering;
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

void BeginRun(bool gameNotPlaced) {
    BeginRestTracking();
    ResetView();
    ResetClicks();
    ResetAnswerCheck();
    BeginMoveAnswers();
    SetTileLeavingWatch(TileLeavesWithin);
    ClearMarkedCells();
    ResetStatus(gameNotPlaced);
    BeginSession();
    Cycles = {};
    Cycles.restSeenMs = SteadyMilliseconds();
    Cycles.playedMs = Cycles.restSeenMs;
}

void RunCycle() {
    // Announced before running is looked at: a close that clears running either is
    // seen here or sees this cycle and waits for it (see OnWindowClosing).
    Chain.cycleActive.store(true);
    const std::int64_t startedMs = SteadyMilliseconds();
    for (;;) {
        WaitForNextLook();
        if (Bot.running.load() == 0) {
            Chain.cycleActive.store(false);
            EndChain(HelperStatus::Idle);
            return;
        }
        const Look look = LookAndPlay();
        NoteNothingToPlay(look);
        // Nothing is left to play, or nothing can be: the panel goes back to idle with
        // the reason.
        if (const std::optional<HelperStatus> reason = ChainEndFor(look)) {
            Chain.cycleActive.store(false);
            EndChain(*reason);
            return;
        }
        ReportLook(AskedWhileIdle(look));
        if (BoardReadingDue(Cycles.movePlayed)) {
            LeaveBoardReading(ReadingOfLastLook(CurrentStatusText(), Cycles.movePlayed));
        }
        const std::int64_t now = SteadyMilliseconds();
        if (look == Look::Played ||
            now - startedMs >= (Quiet(now) ? QuietCycleWatchMs : CycleWatchMs)) {
            break;
        }
    }
    Chain.cycleActive.store(false);

    // Without a next thread the chain is over; the panel must not stay in Running.
    if (!StartDetachedThread(RunCycle)) EndChain(HelperStatus::Idle);
}
