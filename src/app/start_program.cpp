#include "app/start_program.h"

#include "app/bot_state.h"
#include "desktop/desktop.h"

namespace {
// The exit code of a start-up that could not show the control window.
constexpr int StartupFailedExitCode = 1;
}  // namespace

int StartProgram() {
    InitWindowing();
    InitState();
    RegisterExitCleanup(ReleaseState);
    // Without its window the program could not be seen, used or closed: it says why and
    // ends instead of waiting for ever.
    if (!CreateControlWindow()) {
        ShowStartupFailure();
        return StartupFailedExitCode;
    }
    RunMessageLoop();
    return 0;
}
