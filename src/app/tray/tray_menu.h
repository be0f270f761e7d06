#pragma once
// The panel's commands, which its buttons, its right-click menu and the tray icon's menu
// give alike, and the tray icon's menu itself.

#include <string>
#include <vector>

#include "desktop/desktop.h"

// The ids WM_COMMAND carries: the panel's controls' and its menus' items. The tray's
// menu gives the buttons' own ids, so that its 启动 and 停止 go where a click goes.
enum PanelItemId : int {
    ChangeHotkeyItem = 1,  // in the panel's right-click menu and in the tray's menu
    ExitItem,              // in the tray's menu
    MouseClicksItem,       // in the tray's menu, ticked while clicks go by the real mouse
    BoardViewItem,         // in both menus, ticked in the tray's while the view is open
    PanelGroupId = 100,
    AutoReadyBoxId,
    StartButtonId,
    StopButtonId,
    StatusLineId,
    SessionLineId,
};

enum class PanelCommand {
    None,  // a control that gives no command: the group box, the two lines
    AutoReadyChanged,
    Start,
    Stop,
    ChangeHotkey,  // the hotkey dialog
    MouseClicks,   // clicks by the real mouse, or posted again
    BoardView,     // the board view opens, or closes
    Close,         // the panel closes as its close box closes it, which ends the helper
};

// The item that makes clicks go by the real mouse, and the one that opens the board view;
// UTF-8.
inline constexpr const char* MouseClicksItemText = "用鼠标点击";
inline constexpr const char* BoardViewItemText = "棋盘视图";

// What a WM_COMMAND id asks for.
PanelCommand CommandOfItem(int id);

// "更改启停热键（Ctrl+F8）…": the item that opens the hotkey dialog, in both menus; UTF-8.
std::string ChangeHotkeyItemText(KeyCombination hotkey);

struct TrayMenuEntry {
    int id;
    std::string text;  // UTF-8
    bool enabled;
    bool separatorBefore;
    bool ticked = false;
};

// The tray icon's menu as it stands: 启动 and 停止 enabled as the panel's buttons are,
// the hotkey item, 用鼠标点击 and 棋盘视图 ticked as they stand, and 退出.
std::vector<TrayMenuEntry> TrayMenuEntries(bool startEnabled, bool stopEnabled,
                                           KeyCombination hotkey, bool mouseClicks, bool boardView);
