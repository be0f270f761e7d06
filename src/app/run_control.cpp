#include "app/run_control.h"

#include "app/bot_state.h"
#include "app/cycle_driver.h"
#include "desktop/desktop.h"

namespace {
// The page opened once when the control window has been created.
constexpr const char* ProfilePageAddress = "https://www.example.com/quelmar/profile";

// Where and how large the game window is placed before play.
constexpr std::int32_t GameWindowLeft = 0;
constexpr std::int32_t GameWindowTop = 0;
constexpr std::int32_t GameWindowWidth = 800;
constexpr std::int32_t GameWindowHeight = 600;

// Each Start takes a fresh screen device context; the previous one is given back.
void ReplaceScreenDc() {
    DeviceContext previous = Bot.screenDc;
    Bot.screenDc = GetScreenDc();
    if (previous != nullptr) ReleaseScreenDc(previous);
}
}  // namespace

void OnWindowCreated() { OpenWebAddress(ProfilePageAddress); }

void OnStart() {
    ProcessPendingEvents();
    ReplaceScreenDc();
    Bot.gameWindow = FindWindowByTitle(GameWindowTitle);
    if (Bot.gameWindow == nullptr) return;
    if (IsWindowVisible(Bot.gameWindow)) RestoreWindow(Bot.gameWindow);
    RaiseWindow(Bot.gameWindow);
    Bot.running.store(1, std::memory_order_relaxed);
    SetStartButtonEnabled(false);
    SetStopButtonEnabled(true);
    if (IsWindowVisible(Bot.gameWindow)) RaiseWindow(Bot.gameWindow);
    MoveWindowTo(Bot.gameWindow, GameWindowLeft, GameWindowTop, GameWindowWidth,
                 GameWindowHeight);
    // Measured after the move, so that every sample point describes where the board
    // stands while it is played.
    Bot.WindowRect = ReadWindowRect(Bot.gameWindow);
    Bot.sampleX = SampleOriginX();
    Bot.sampleY = SampleOriginY();
    RunCycle();
    ProcessPendingEvents();
}

void OnStop() {
    Bot.running.store(0, std::memory_order_relaxed);
    SetStartButtonEnabled(true);
    SetStopButtonEnabled(false);
}

void OnWindowClosing() { EndProcess(0); }
