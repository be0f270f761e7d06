#include "app/hotkey/start_stop_hotkey.h"

#include "app/panel/panel.h"
#include "app/panel/session_line.h"
#include "app/panel/status_line.h"
#include "app/settings/settings.h"

namespace {

struct HotkeyRecord {
    KeyCombination combination = DefaultHotkey;
    bool registered = false;
};
HotkeyRecord StartStopHotkey;
// The panel's hint always names the hotkey; its second line does until the first run.
void ShowHotkey() {
    const std::string line =
        HotkeyLineText(StartStopHotkey.combination, StartStopHotkey.registered);
    SetPanelHint(line.c_str());
    ShowBeforeFirstRun(line);
}
}  // namespace

std::string HotkeyLineText(KeyCombination hotkey, bool registered) {
    return registered ? "热键 " + HotkeyName(hotkey) : "热键：无";
}

void TakeHotkey(KeyCombination combination) {
    StartStopHotkey.combination = combination;
    StartStopHotkey.registered = RegisterStartStopHotkey(combination);
    if (!StartStopHotkey.registered) ShowNotice(PanelNotice::HotkeyTaken, combination);
    ShowHotkey();
}

void PauseHotkey() {
    if (StartStopHotkey.registered) UnregisterStartStopHotkey();
    StartStopHotkey.registered = false;
}

void ResumeHotkey() {
    if (StartStopHotkey.registered) return;
    TakeHotkey(StartStopHotkey.combination);
}

HotkeyChange ChangeHotkey(KeyCombination wanted) {
    // No key: the field shows a modifier alone. Refused here as when read from the file.
    if (wanted.key == 0) return HotkeyChange::NoKey;
    if (!HasModifier(wanted)) return HotkeyChange::NoModifier;
    if (!RegisterStartStopHotkey(wanted)) return HotkeyChange::Taken;
    StartStopHotkey = {wanted, true};
    // A notice of the old combination no longer holds.
    if (ShownNotice() == PanelNotice::HotkeyTaken) ShowNotice(PanelNotice::None);
    ShowHotkey();
    if (CurrentSettings().hotkey != wanted) SaveHotkey(wanted);
    return HotkeyChange::Changed;
}

std::string HotkeyChangeMessage(HotkeyChange change, KeyCombination wanted) {
    switch (change) {
        case HotkeyChange::Changed:
            return {};
        case HotkeyChange::NoKey:
            return "请再按一个键";
        case HotkeyChange::NoModifier:
            return "请加上 Ctrl、Alt 或 Win 键";
        case HotkeyChange::Taken:
            return HotkeyName(wanted) + " 已被其他程序占用";
    }
    return {};
}

KeyCombination HotkeyCombination() { return StartStopHotkey.combination; }
bool HotkeyRegistered() { return StartStopHotkey.registered; }
void ResetHotkey() { StartStopHotkey = {}; }
