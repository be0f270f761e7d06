#include "app/run/run_control.h"

#include <chrono>
#include <thread>

#include "app/hotkey/start_stop_hotkey.h"
#include "app/panel/panel.h"
#include "app/panel/panel_placement.h"
#include "app/panel/session_line.h"
#include "app/panel/status_line.h"
#include "app/run/cycle_driver.h"
#include "app/settings/settings.h"
#include "desktop/click.h"
#include "desktop/desktop.h"
#include "state/bot_state.h"

namespace {

// A Start in force whose game has not answered yet: the panel's tick looks for its answer.
// On the panel's thread only.
struct PendingStartRecord {
    bool waitingForGame = false;
    // The game has been asked to take its place for play.
    bool gamePlaced = false;
};
PendingStartRecord PendingStart;

// The page opened once when the control window has been created.
constexpr const char* ProfilePageAddress = "https://www.example.com/quelmar/profile";

// Where and how large the game window is placed before play.
constexpr std::int32_t GameWindowLeft = 0;
constexpr std::int32_t GameWindowTop = 0;
constexpr std::int32_t GameWindowWidth = 800;
constexpr std::int32_t GameWindowHeight = 600;

// How long a close waits for a cycle on a worker to finish. Most cycles end within a
// quarter of a second and a look; one that asks the game to repaint (up to half a
// second) and then posts a move's clicks (up to 0.4 s of pauses) may not, and is left
// unfinished: the close ends the program within this all the same.
constexpr auto CloseWaitLimit = std::chrono::milliseconds(800);
constexpr auto CloseWaitStep = std::chrono::milliseconds(1);

// How long Start waits for the game to take a message, on the panel's thread, so that a
// game that answers at once is played at once. A game that does not is then only asked,
// without waiting, and the panel's ticks look for its answer.
constexpr int StartAnswerLimitMs = 100;
// How long Start waits for the game to have restored, raised and moved itself. A game
// that resizes its drawing surface may take a while; the ticks look for it after.
constexpr int PlacementAnswerLimitMs = 250;

// True while the first cycle of a Start runs nested inside OnStart on this thread.
bool firstCycleRunning = false;

// Each Start takes a fresh screen device context; the previous one is given back. False
// when the system gave none.
bool ReplaceScreenDc() {
    DeviceContext previous = Bot.screenDc;
    Bot.screenDc = GetScreenDc();
    if (previous != nullptr) ReleaseScreenDc(previous);
    return Bot.screenDc != nullptr;
}

// Waits until no cycle uses the state record; false when the limit passed first.
bool WaitForWorkerCycle() {
    const auto deadline = std::chrono::steady_clock::now() + CloseWaitLimit;
    while (Chain.cycleActive.load()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(CloseWaitStep);
    }
    return true;
}

// Asks the game to restore, raise and move itself, without waiting. Once a Start: a game
// that answers slowly is not asked again at every tick. A hidden game is neither restored
// nor raised a second time.
void PlaceGame() {
    const WindowHandle game = Bot.gameWindow;
    if (IsWindowVisible(game)) RestoreWindow(game);
    RaiseWindow(game);
    if (IsWindowVisible(game)) RaiseWindow(game);
    MoveWindowTo(game, GameWindowLeft, GameWindowTop, GameWindowWidth, GameWindowHeight);
    PendingStart.gamePlaced = true;
}

// The game has not answered: the panel says so, stays live, and its ticks look for the
// answer while Start is in force.
void WaitForGame() {
    PendingStart.waitingForGame = true;
    AskWindow(Bot.gameWindow);
    ShowStatusNow(HelperStatus::GameNotAnswering);
}

// The game has placed itself: it repaints, and the first cycle runs.
void Play() {
    PendingStart = {};
    RepaintWindow(Bot.gameWindow);
    // Measured after the move, so that every sample point describes where the board
    // stands while it is played: a game may keep its place, or the system adjust it.
    const std::optional<WindowRect> placed = ReadWindowRect(Bot.gameWindow);
    if (!placed) {
        // Closed since it was found: an empty rectangle would pass for one at the corner.
        Bot.running.store(0);
        SetStartButtonEnabled(true);
        SetStopButtonEnabled(false);
        ShowStatusNow(HelperStatus::GameClosed);
        return;
    }
    Bot.WindowRect = *placed;
    const bool gameNotPlaced =
        Bot.WindowRect.left != GameWindowLeft || Bot.WindowRect.top != GameWindowTop;
    MeasureWindowScale(Bot.gameWindow);
    KeepPanelBesideGame();
    // Real clicks go to the window in the foreground; the game takes them from the first.
    if (ClicksByMouse()) BringToForeground(Bot.gameWindow);
    // The move has repainted the game: the board is in view and must come to rest.
    BeginRun(gameNotPlaced);
    ShowStatusNow(HelperStatus::Playing);
    ShowSessionLine();
    Bot.sampleX = SampleOriginX();
    Bot.sampleY = SampleOriginY();
    Chain.chainActive.store(true);
    firstCycleRunning = true;
    RunCycle();
    firstCycleRunning = false;
}

// At Start: places the game and plays once it has answered, waiting for it a moment.
void PlayWhenGameAnswers() {
    if (WindowAnswers(Bot.gameWindow, StartAnswerLimitMs)) {
        PlaceGame();
        if (WindowAnswers(Bot.gameWindow, PlacementAnswerLimitMs)) {
            Play();
            return;
        }
    }
    WaitForGame();
}

// At a tick while Start waits: goes on once the game has answered the last ask.
void GoOnIfGameAnswered() {
    if (!AskedWindowAnswered()) return;
    // A game closed meanwhile ends the Start at once, as play finds it gone.
    if (PendingStart.gamePlaced || !WindowExists(Bot.gameWindow)) {
        Play();
    } else {
        PlaceGame();
        AskWindow(Bot.gameWindow);
    }
}

}  // namespace

void OnWindowCreated() { OpenWebAddress(ProfilePageAddress); }

void OnStart() {
    ProcessPendingEvents();
    // One chain at a time: a Start while a chain runs, or while an earlier Start waits for
    // the game, does nothing. Checked after the events above, which may have run a Start
    // of their own.
    if (Chain.chainActive.load() || PendingStart.waitingForGame) return;
    // Without a picture of the screen no board could ever be seen at rest.
    if (!ReplaceScreenDc()) {
        ShowStatusNow(HelperStatus::ScreenUnreadable);
        return;
    }
    Bot.gameWindow = FindWindowByTitle(GameWindowTitle);
    if (Bot.gameWindow == nullptr) {
        ShowStatusNow(HelperStatus::NoGameWindow);
        return;
    }
    Bot.running.store(1);
    SetStartButtonEnabled(false);
    SetStopButtonEnabled(true);
    PlayWhenGameAnswers();
    ProcessPendingEvents();
}

void OnStop() {
    Bot.running.store(0);
    // Start comes back only once the chain has really ended (OnChainEnded).
    SetStopButtonEnabled(false);
    // A Start still waiting for the game has no chain to end: it ends here.
    if (PendingStart.waitingForGame) {
        PendingStart = {};
        RecordStatus(HelperStatus::Idle);
        OnChainEnded();
    }
}

void OnChainEnded() {
    if (Chain.chainActive.load() || Bot.running.load() != 0) return;
    SetStartButtonEnabled(true);
    SetStopButtonEnabled(false);
    ShowPlayEnded();
    ShowSessionLine();
}

void OnStatusChanged() {
    ShowStatus();
    ShowSessionLine();
}

void OnPanelTick() {
    if (PendingStart.waitingForGame) {
        GoOnIfGameAnswered();
        return;
    }
    // The message that ends a chain may have been lost (a full queue): Start comes back
    // all the same once the chain is over.
    if (!Chain.chainActive.load() && Bot.running.load() == 0) {
        OnChainEnded();
        return;
    }
    ShowStatus();
    ShowSessionLine();
}

void OnHotkeyPressed() {
    // After a Stop the chain may still be ending: this Start then does nothing, as the
    // button would, and a press a moment later starts.
    if (Bot.running.load() != 0) {
        OnStop();
    } else {
        OnStart();
    }
}

void OnAutoReadyChanged(bool ticked) {
    Chain.autoReady.store(ticked, std::memory_order_relaxed);
    SaveAutoReady(ticked);
}

void OnMouseClicksChanged() {
    // From the next click on, also in a run under way: the user sees it work at once.
    const bool byMouse = !ClicksByMouse();
    SetClicksByMouse(byMouse);
    SaveMouseClicks(byMouse);
}

void ApplySavedSettings() {
    LoadSettings();
    const Settings& settings = CurrentSettings();
    SetAutoReadyTicked(settings.autoReady);
    Chain.autoReady.store(settings.autoReady, std::memory_order_relaxed);
    SetClicksByMouse(settings.mouseClicks);
    if (settings.boardView) OpenBoardView();
    TakeHotkey(settings.hotkey);
}

void OnWindowClosing() {
    Bot.running.store(0);
    // A cycle nested in OnStart on this thread never resumes once the process ends. A
    // cycle on a worker must be done with the state record before it is released; if
    // it overruns the limit, the process ends without releasing what it still uses.
    if (!firstCycleRunning && !WaitForWorkerCycle()) RegisterExitCleanup(nullptr);
    EndProcess(0);
}

void ResetPendingStart() { PendingStart = {}; }
