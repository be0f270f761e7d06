#include "app/startup/start_program.h"

#include "app/run/run_control.h"
#include "desktop/desktop.h"
#include "state/bot_state.h"

namespace {
// The exit code of a start-up that could not show the control window.
constexpr int StartupFailedExitCode = 1;
}  // namespace

int StartProgram() {
    // A second helper would play the same game: its clicks and the first one's would mix
    // into invalid moves. A second start shows the first one's panel instead.
    if (!ClaimSingleInstance()) {
        ShowOtherInstance();
        return 0;
    }
    InitWindowing();
    InitState();
    RegisterExitCleanup(ReleaseState);
    // Without its window the program could not be seen, used or closed: it says why and
    // ends instead of waiting for ever.
    if (!CreateControlWindow()) {
        ShowStartupFailure();
        return StartupFailedExitCode;
    }
    ApplySavedSettings();
    RunMessageLoop();
    return 0;
}
