#include "support/bot_fixture.h"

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
    Bot.ColourList.clear();
    Bot.ReachList.clear();
    Bot.HeldSinceList.clear();
    Bot.HeldReachList.clear();
    Bot.KnownAtList.clear();
    Bot.KindList.clear();
    Bot.PlayableList.clear();
    Bot.boardAtRest = false;
    Bot.moveAwaitingAnswer = false;
    Bot.movePlayedMs = 0;
    Bot.PlayedList.clear();
    Bot.lastLookMs = NoLookYet;
    Bot.gameInView = false;
    Bot.restSeenMs = 0;
    Bot.screenUnreadableSinceMs = NotSinceStart;
    Bot.clicksRefused = false;
    Bot.postedStatusText.clear();
    Bot.statusPostedMs = NotSinceStart;
    Bot.autoReady.store(false);
    Bot.chainActive.store(false);
    Bot.cycleActive.store(false);
    Bot.status.store(HelperStatus::Idle);
    Bot.movesPlayed.store(0);
    Bot.shownStatusText.clear();
}
