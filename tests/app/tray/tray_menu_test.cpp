// The tray icon's menu: its items give the panel's own commands, the buttons' for 启动
// and 停止, and show them enabled as the buttons are.

#include "app/tray/tray_menu.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "app/hotkey/hotkey_names.h"

namespace {

constexpr KeyCombination AltWinF9{AltModifier | WinModifier, 0x78};

struct ItemCommand {
    int id;
    PanelCommand command;
};

class CommandOfItemTest : public ::testing::TestWithParam<ItemCommand> {};

TEST_P(CommandOfItemTest, GivesTheCommandOfTheControlOrItem) {
    EXPECT_EQ(CommandOfItem(GetParam().id), GetParam().command) << GetParam().id;
}

INSTANTIATE_TEST_SUITE_P(
    Items, CommandOfItemTest,
    ::testing::Values(ItemCommand{AutoReadyBoxId, PanelCommand::AutoReadyChanged},
                      ItemCommand{StartButtonId, PanelCommand::Start},
                      ItemCommand{StopButtonId, PanelCommand::Stop},
                      ItemCommand{ChangeHotkeyItem, PanelCommand::ChangeHotkey},
                      ItemCommand{ExitItem, PanelCommand::Close},
                      ItemCommand{MouseClicksItem, PanelCommand::MouseClicks},
                      ItemCommand{BoardViewItem, PanelCommand::BoardView},
                      ItemCommand{PanelGroupId, PanelCommand::None},
                      ItemCommand{StatusLineId, PanelCommand::None},
                      ItemCommand{SessionLineId, PanelCommand::None},
                      // A menu closed without a choice gives no command.
                      ItemCommand{0, PanelCommand::None}));

// The order a user and the end-to-end tests find them in, 退出 set apart; each item with the
// id of the panel's own control for it, and 启动 and 停止 enabled as the buttons are (here
// the one enabled and the other not, so that a swap of the two shows), 用鼠标点击 and 棋盘视图
// ticked as they stand (here the one ticked and the other not).
TEST(TrayMenuTest, ListsStartStopHotkeyMouseClicksBoardViewAndExitInThisOrder) {
    struct Expected {
        const char* text;
        int id;
        bool enabled;
        bool separatorBefore;
        bool ticked;
    };
    const Expected expected[] = {
        {"启动", StartButtonId, true, false, false},
        {"停止", StopButtonId, false, false, false},
        {"更改启停热键（Alt+Win+F9）…", ChangeHotkeyItem, true, true, false},
        {"用鼠标点击", MouseClicksItem, true, false, true},
        {"棋盘视图", BoardViewItem, true, false, false},
        {"退出", ExitItem, true, true, false},
    };
    const std::vector<TrayMenuEntry> entries = TrayMenuEntries(true, false, AltWinF9, true, false);
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].text, expected[i].text) << i;
        EXPECT_EQ(entries[i].id, expected[i].id) << i;
        EXPECT_EQ(entries[i].enabled, expected[i].enabled) << i;
        EXPECT_EQ(entries[i].separatorBefore, expected[i].separatorBefore) << i;
        EXPECT_EQ(entries[i].ticked, expected[i].ticked) << i;
    }
    const std::vector<TrayMenuEntry> swapped = TrayMenuEntries(false, true, AltWinF9, false, true);
    EXPECT_FALSE(swapped[0].enabled);
    EXPECT_TRUE(swapped[1].enabled);
    EXPECT_FALSE(swapped[3].ticked);
    EXPECT_TRUE(swapped[4].ticked);
}

TEST(TrayMenuTest, NamesTheHotkeyAsThePanelsMenuDoes) {
    EXPECT_EQ(ChangeHotkeyItemText(AltWinF9), "更改启停热键（Alt+Win+F9）…");
    const std::vector<TrayMenuEntry> entries = TrayMenuEntries(true, false, AltWinF9, false, false);
    EXPECT_EQ(entries[2].text, ChangeHotkeyItemText(AltWinF9));
}

}  // namespace
