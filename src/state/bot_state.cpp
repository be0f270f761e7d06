#include "state/bot_state.h"

BotState Bot;

namespace {
// Emptying by swapping with a new list gives the memory back, as a release should.
template <typename List>
void ReleaseList(List& list) {
    List().swap(list);
}
}  // namespace

std::int32_t SampleOriginX() { return Bot.WindowRect.left + OriginOffsetX; }
std::int32_t SampleOriginY() { return Bot.WindowRect.top + OriginOffsetY; }

void InitState() {
    Bot.WindowRect = {};
    Bot.GroupList.clear();
    Bot.XList.clear();
    Bot.TokenList.clear();
    Bot.YList.clear();
}

void ResetCycle() {
    Bot.sampleX = SampleOriginX();
    Bot.sampleY = SampleOriginY();
    Bot.GroupList.clear();
    Bot.XList.clear();
    Bot.TokenList.clear();
    Bot.YList.clear();
    ProcessPendingEvents();
}

void ReleaseState() {
    Bot.WindowRect = {};
    ReleaseList(Bot.GroupList);
    ReleaseList(Bot.XList);
    ReleaseList(Bot.TokenList);
    ReleaseList(Bot.YList);
    ReleaseList(Bot.currentGroup);
    ReleaseList(Bot.pairFirst);
    ReleaseList(Bot.pairSecond);
}
