#include "app/status_line.h"

#include "desktop/desktop.h"

StatusRecord Status;

namespace {

// Often enough to follow play, rarely enough that a panel redraw never costs a frame.
constexpr std::int64_t StatusPostIntervalMs = 250;

// Kept short: the line is as wide as the panel, about nine Chinese characters.
constexpr const char* PlayingPrefix = "运行中：";
constexpr const char* PlayingWhereItStandsPrefix = "原位运行：";
constexpr const char* MovesSuffix = " 步";

}  // namespace

std::string StatusText(HelperStatus status, std::int32_t movesPlayed, bool gameNotPlaced) {
    switch (status) {
        case HelperStatus::Idle:
            return "空闲";
        case HelperStatus::Playing:
            return (gameNotPlaced ? PlayingWhereItStandsPrefix : PlayingPrefix) +
                   std::to_string(movesPlayed) + MovesSuffix;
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

namespace {
std::string RecordedText() {
    return StatusText(Status.status.load(), Status.movesPlayed.load(), Status.gameNotPlaced.load());
}
}  // namespace

void ResetStatus(bool gameNotPlaced) {
    Status.movesPlayed.store(0);
    Status.gameNotPlaced.store(gameNotPlaced);
    Status.postedText.clear();
    Status.postedMs = NotSinceStart;
}

void ReportStatus(HelperStatus status) {
    Status.status.store(status);
    const std::string text = RecordedText();
    const std::int64_t now = SteadyMilliseconds();
    if (text == Status.postedText) return;
    if (Status.postedMs != NotSinceStart && now - Status.postedMs < StatusPostIntervalMs) return;
    Status.postedText = text;
    Status.postedMs = now;
    PostStatusChanged();
}

void ShowStatusNow(HelperStatus status) {
    Status.status.store(status);
    ShowStatus();
}

void ShowStatus() {
    const std::string text = RecordedText();
    if (text == Status.shownText) return;
    Status.shownText = text;
    SetStatusText(text.c_str());
}
