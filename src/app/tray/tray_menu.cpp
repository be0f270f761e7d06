#include "app/tray/tray_menu.h"

#include "app/hotkey/hotkey_names.h"

PanelCommand CommandOfItem(int id) {
    switch (id) {
        case AutoReadyBoxId:
            return PanelCommand::AutoReadyChanged;
        case StartButtonId:
            return PanelCommand::Start;
        case StopButtonId:
            return PanelCommand::Stop;
        case ChangeHotkeyItem:
            return PanelCommand::ChangeHotkey;
        case ExitItem:
            return PanelCommand::Close;
        case MouseClicksItem:
            return PanelCommand::MouseClicks;
        case BoardViewItem:
            return PanelCommand::BoardView;
        default:
            return PanelCommand::None;
    }
}

std::string ChangeHotkeyItemText(KeyCombination hotkey) {
    return "更改启停热键（" + HotkeyName(hotkey) + "）…";
}

std::vector<TrayMenuEntry> TrayMenuEntries(bool startEnabled, bool stopEnabled,
                                           KeyCombination hotkey, bool mouseClicks,
                                           bool boardView) {
    // 退出 apart from the rest, where a slip of the pointer does not end the helper.
    return {
        {StartButtonId, "启动", startEnabled, false},
        {StopButtonId, "停止", stopEnabled, false},
        {ChangeHotkeyItem, ChangeHotkeyItemText(hotkey), true, true},
        {MouseClicksItem, MouseClicksItemText, true, false, mouseClicks},
        {BoardViewItem, BoardViewItemText, true, false, boardView},
        {ExitItem, "退出", true, true},
    };
}
