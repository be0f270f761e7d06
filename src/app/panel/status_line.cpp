#include "app/panel/status_line.h"

#include <atomic>
#include <limits>

#include "app/hotkey/hotkey_names.h"
#include "app/panel/panel.h"
#include "app/tray/tray_menu.h"
#include "desktop/desktop.h"
#include "state/bot_state.h"

namespace {

// What the line says and what it said last.
struct StatusRecord {
    // Written by the cycles and by Start, read on the panel's thread.
    std::atomic<HelperStatus> status{HelperStatus::Idle};
    std::atomic<std::int32_t> movesPlayed{0};  // since Start
    // Whether the last Start could not place the game at the top-left corner of the
    // screen: it is played where it stands.
    std::atomic<bool> gameNotPlaced{false};
    // The text last posted to the panel, and when; by the cycle's thread.
    std::string postedText;
    std::int64_t postedMs = NotSinceStart;
    // The notice shown instead, until when, and the hotkey it names; by the panel's thread.
    PanelNotice notice = PanelNotice::None;
    std::int64_t noticeUntilMs = 0;
    KeyCombination noticeHotkey;
    // The text the line shows; by the panel's thread.
    std::string shownText;
};
StatusRecord Status;

// Often enough to follow play, rarely enough that a panel redraw never costs a frame.
constexpr std::int64_t StatusPostIntervalMs = 250;

// Kept short: the line is as wide as the panel, about nine Chinese characters.
constexpr const char* PlayingPrefix = "运行中：";
constexpr const char* PlayingWhereItStandsPrefix = "原位运行：";
constexpr const char* MovesSuffix = " 步";

// Long enough to be read; a notice during play then gives way to the play's status.
constexpr std::int64_t NoticeDuringPlayMs = 5000;
// A notice that comes while idle stays until the panel has news of play.
constexpr std::int64_t NoticeUntilNextStart = std::numeric_limits<std::int64_t>::max();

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
        case HelperStatus::MovesRefused:
            return "游戏不接受走法";
        case HelperStatus::NoMoveFound:
            return "未找到可走的步";
        case HelperStatus::GameOutOfView:
            return "看不到游戏画面";
        case HelperStatus::GameNotAnswering:
            return "游戏无响应";
        case HelperStatus::BoardUnreadable:
            return "无法读取棋盘";
        case HelperStatus::NoGameWindow:
            return "未找到游戏窗口";
        case HelperStatus::GameClosed:
            return "游戏已关闭";
        case HelperStatus::ClicksRefused:
            return "点击被拒：需管理员";
        case HelperStatus::WaitingForMouse:
            return "等待鼠标静止";
        case HelperStatus::PostedClicksIgnored:
            // Names the setting that helps: the tray menu's item.
            return "点击无效：" + std::string(MouseClicksItemText);
        case HelperStatus::ScreenUnreadable:
            return "无法读取屏幕";
    }
    return {};
}

std::string NoticeText(PanelNotice notice, KeyCombination hotkey) {
    switch (notice) {
        case PanelNotice::None:
            return {};
        case PanelNotice::HotkeyTaken:
            return HotkeyName(hotkey) + " 已被占用";
        case PanelNotice::SettingsInvalid:
            return "设置无效，用默认值";
        case PanelNotice::SettingsKeptForSession:
            return "设置仅本次有效";
    }
    return {};
}

std::string CurrentStatusText() {
    return StatusText(Status.status.load(), Status.movesPlayed.load(), Status.gameNotPlaced.load());
}

void ResetStatus(bool gameNotPlaced) {
    Status.movesPlayed.store(0);
    Status.gameNotPlaced.store(gameNotPlaced);
    Status.postedText.clear();
    Status.postedMs = NotSinceStart;
}

HelperStatus CurrentStatus() { return Status.status.load(); }

void RecordStatus(HelperStatus status) { Status.status.store(status); }

std::int32_t MovesPlayed() { return Status.movesPlayed.load(); }

void CountMovePlayed() { Status.movesPlayed.fetch_add(1); }

PanelNotice ShownNotice() { return Status.notice; }

const std::string& ShownStatusText() { return Status.shownText; }

void ResetStatusLine() {
    // Field by field: the atomics cannot be assigned as a whole.
    Status.status.store(HelperStatus::Idle);
    ResetStatus(false);
    Status.notice = PanelNotice::None;
    Status.noticeUntilMs = 0;
    Status.noticeHotkey = {};
    Status.shownText.clear();
}

void ReportStatus(HelperStatus status) {
    Status.status.store(status);
    const std::string text = CurrentStatusText();
    const std::int64_t now = SteadyMilliseconds();
    if (text == Status.postedText) return;
    if (Status.postedMs != NotSinceStart && now - Status.postedMs < StatusPostIntervalMs) return;
    Status.postedText = text;
    Status.postedMs = now;
    PostStatusChanged();
}

void ShowStatusNow(HelperStatus status) {
    Status.status.store(status);
    Status.notice = PanelNotice::None;
    ShowStatus();
}

void ShowNotice(PanelNotice notice, KeyCombination hotkey) {
    Status.notice = notice;
    Status.noticeUntilMs =
        Bot.running.load() != 0 ? SteadyMilliseconds() + NoticeDuringPlayMs : NoticeUntilNextStart;
    Status.noticeHotkey = hotkey;
    ShowStatus();
}

void ShowPlayEnded() {
    if (Status.noticeUntilMs != NoticeUntilNextStart) Status.notice = PanelNotice::None;
    ShowStatus();
}

void ShowStatus() {
    if (SteadyMilliseconds() >= Status.noticeUntilMs) Status.notice = PanelNotice::None;
    const std::string text = Status.notice != PanelNotice::None
                                 ? NoticeText(Status.notice, Status.noticeHotkey)
                                 : CurrentStatusText();
    if (text == Status.shownText) return;
    Status.shownText = text;
    SetStatusText(text.c_str());
}
