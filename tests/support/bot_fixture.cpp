#include "support/bot_fixture.h"

#include "app/board_view/board_reading.h"
#include "app/hotkey/start_stop_hotkey.h"
#include "app/panel/session_line.h"
#include "app/panel/status_line.h"
#include "app/run/cycle_driver.h"
#include "app/run/run_control.h"
#include "app/settings/settings.h"
#include "desktop/click.h"

void ClearBotState() {
    Bot.sampleX = 0;
    Bot.WindowRect = {};
    Bot.sampleY = 0;
    Bot.GroupList.clear();
    Bot.XList.clear();
    Bot.TokenList.clear();
    Bot.YList.clear();
    Bot.running.store(0);
    Bot.screenDc = nullptr;
    Bot.gameWindow = nullptr;
    Bot.samplesInRow = 0;
    Bot.groupIndex = 0;
    Bot.currentGroup.clear();
    Bot.pairIndex = 0;
    Bot.pairFirst.clear();
    Bot.pairSecond.clear();
    Bot.candidateIndex = 0;
    Bot.candidateCell = 0;
    Bot.anchorCell = 0;
    Chain.autoReady.store(false);
    Chain.chainActive.store(false);
    Chain.cycleActive.store(false);
    SetClicksByMouse(false);
    ResetBoardReading();
    ResetStatusLine();
    BeginRun(false);
    // As at start-up: no run yet.
    ResetSession();
    ResetPendingStart();
    ResetHotkey();
    ResetSettings();
}
