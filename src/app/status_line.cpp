#include "app/status_line.h"

#include "app/bot_state.h"
#include "desktop/desktop.h"

namespace {

// Often enough to follow play, rarely enough that a panel redraw never costs a frame.
constexpr std::int64_t StatusPostIntervalMs = 250;

// Kept short: the line is as wide as the panel, about nine Chinese characters.
constexpr const char* PlayingPrefix = "运行中：";
constexpr const char* MovesSuffix = " 步";

}  // namespace

std::string StatusText(HelperStatus status, std::int32_t movesPlayed) {
    switch (status) {
        case HelperStatus::Idle:
            return "空闲";
        case HelperStatus::Playing:
            return PlayingPrefix + std::to_string(movesPlayed) + MovesSuffix;
        case HelperStatus::WaitingForRest:
            return "等待棋盘静止";
        case HelperStatus::GameOutOfView:
            return "看不到游戏画面";
        case HelperStatus::NoGameWindow:
            return "未找到游戏窗口";
        case HelperStatus::GameClosed:
            return "游戏已关闭";
        case HelperStatus::ClicksRefused:
            return "点击被拒：需管理员";
        case HelperStatus::ScreenUnreadable:
            return "无法读取屏幕";
    }
    return {};
}

void ReportStatus(HelperStatus status) {
    Bot.status.store(status);
    const std::string text = StatusText(status, Bot.movesPlayed.load());
    const std::int64_t now = SteadyMilliseconds();
    if (text == Bot.postedStatusText) return;
    if (Bot.statusPostedMs != NotSinceStart && now - Bot.statusPostedMs < StatusPostIntervalMs) {
        return;
    }
    Bot.postedStatusText = text;
    Bot.statusPostedMs = now;
    PostStatusChanged();
}

void ShowStatusNow(HelperStatus status) {
    Bot.status.store(status);
    ShowStatus();
}

void ShowStatus() {
    const std::string text = StatusText(Bot.status.load(), Bot.movesPlayed.load());
    if (text == Bot.shownStatusText) return;
    Bot.shownStatusText = text;
    SetStatusText(text.c_str());
}
