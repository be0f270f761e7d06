// The tray icon's menu: its items give the panel's own commands, the buttons' for 启动
// and 停止, and show them enabled as the buttons are.

#include "app/tray_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/hotkey_names.h"

namespace {

constexpr KeyCombination AltWinF9{AltModifier | WinModifier, 0x78};

const TrayMenuEntry& EntryNamed(const std::vector<TrayMenuEntry>& entries,
                                const std::string& text) {
    const auto found = std::ranges::find(entries, text, &TrayMenuEntry::text);
    EXPECT_NE(found, entries.end()) << text;
    return found != entries.end() ? *found : entries.front();
}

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
                      ItemCommand{PanelGroupId, PanelCommand::None},
                      ItemCommand{StatusLineId, PanelCommand::None},
                      ItemCommand{SessionLineId, PanelCommand::None},
                      // A menu closed without a choice gives no command.
                      ItemCommand{0, PanelCommand::None}));

// Each item of the tray's menu and where the panel gives the same command.
struct TrayItemPath {
    const char* text;
    int panelId;  // the button, or the panel menu's item
    PanelCommand command;
};

class TrayItemPathTest : public ::testing::TestWithParam<TrayItemPath> {};

TEST_P(TrayItemPathTest, TakesThePathOfThePanelsOwnControl) {
    const std::vector<TrayMenuEntry> entries = TrayMenuEntries(true, true, DefaultHotkey);
    const TrayMenuEntry& entry = EntryNamed(entries, GetParam().text);
    EXPECT_EQ(entry.id, GetParam().panelId);
    EXPECT_EQ(CommandOfItem(entry.id), GetParam().command);
}

INSTANTIATE_TEST_SUITE_P(Items, TrayItemPathTest,
                         ::testing::Values(TrayItemPath{"启动", StartButtonId, PanelCommand::Start},
                                           TrayItemPath{"停止", StopButtonId, PanelCommand::Stop},
                                           TrayItemPath{"更改启停热键（Ctrl+F8）…",
                                                        ChangeHotkeyItem,
                                                        PanelCommand::ChangeHotkey},
                                           TrayItemPath{"退出", ExitItem, PanelCommand::Close}));

struct ButtonStates {
    bool start;
    bool stop;
};

class TrayMenuStatesTest : public ::testing::TestWithParam<ButtonStates> {};

TEST_P(TrayMenuStatesTest, EnablesStartAndStopAsTheButtonsAre) {
    const auto [start, stop] = GetParam();
    const std::vector<TrayMenuEntry> entries = TrayMenuEntries(start, stop, DefaultHotkey);
    EXPECT_EQ(EntryNamed(entries, "启动").enabled, start);
    EXPECT_EQ(EntryNamed(entries, "停止").enabled, stop);
    EXPECT_TRUE(EntryNamed(entries, "更改启停热键（Ctrl+F8）…").enabled);
    EXPECT_TRUE(EntryNamed(entries, "退出").enabled);
}

// Idle, playing, and a Stop whose chain is still ending.
INSTANTIATE_TEST_SUITE_P(States, TrayMenuStatesTest,
                         ::testing::Values(ButtonStates{true, false}, ButtonStates{false, true},
                                           ButtonStates{false, false}, ButtonStates{true, true}));

// The order a user and the end-to-end tests find them in, 退出 set apart.
TEST(TrayMenuTest, ListsStartStopHotkeyAndExitInThisOrder) {
    const std::vector<TrayMenuEntry> entries = TrayMenuEntries(true, false, AltWinF9);
    ASSERT_EQ(entries.size(), 4u);
    const char* const texts[] = {"启动", "停止", "更改启停热键（Alt+Win+F9）…", "退出"};
    const bool separated[] = {false, false, true, true};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].text, texts[i]) << i;
        EXPECT_EQ(entries[i].separatorBefore, separated[i]) << i;
    }
}

TEST(TrayMenuTest, NamesTheHotkeyAsThePanelsMenuDoes) {
    EXPECT_EQ(ChangeHotkeyItemText(AltWinF9), "更改启停热键（Alt+Win+F9）…");
    const std::vector<TrayMenuEntry> entries = TrayMenuEntries(true, false, AltWinF9);
    EXPECT_EQ(entries[2].text, ChangeHotkeyItemText(AltWinF9));
}

}  // namespace
