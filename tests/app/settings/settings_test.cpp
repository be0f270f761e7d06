// The settings file read at start-up and written when the user changes a setting; a file
// that is missing, unreadable or nonsense, and a folder that cannot be written.

#include "app/settings/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/hotkey/start_stop_hotkey.h"
#include "app/panel/status_line.h"
#include "app/run/cycle_driver.h"
#include "app/run/run_control.h"
#include "desktop/click.h"
#include "support/bot_fixture.h"

namespace {

constexpr KeyCombination AltF9{AltModifier, 0x78};
constexpr const char* Invalid = "设置无效，用默认值";
constexpr const char* KeptForSession = "设置仅本次有效";

class SettingsTest : public BotTest {
  protected:
    static void ExpectDefaultsInForce() {
        EXPECT_FALSE(fake::AutoReadyTicked());
        EXPECT_FALSE(Chain.autoReady.load());
        EXPECT_EQ(fake::HotkeyHeld(), DefaultHotkey);
        EXPECT_FALSE(ClicksByMouse());
    }
};

TEST_F(SettingsTest, WithoutAFileAllIsAsBeforeAndNothingIsWritten) {
    ApplySavedSettings();
    ExpectDefaultsInForce();
    EXPECT_EQ(fake::StatusText(), "");
    EXPECT_EQ(fake::SessionText(), "热键 Ctrl+F8");
    EXPECT_EQ(fake::SettingsWrites(), 0);
    EXPECT_FALSE(fake::SettingsFile().has_value());
}

TEST_F(SettingsTest, TheSavedTicksAndHotkeyTakeEffectWithoutAWrite) {
    fake::SetSettingsFile("[Quelmar]\r\nHotkey=Alt+F9\r\nAutoReady=1\r\nMouseClicks=1\r\n");
    ApplySavedSettings();
    EXPECT_TRUE(ClicksByMouse());
    EXPECT_EQ(fake::BoardViewOpens(), 0) << "the view was closed when the helper ended";
    EXPECT_TRUE(fake::AutoReadyTicked());
    EXPECT_TRUE(Chain.autoReady.load());
    EXPECT_EQ(fake::HotkeyHeld(), AltF9);
    EXPECT_EQ(fake::SessionText(), "热键 Alt+F9");
    EXPECT_EQ(fake::SettingsWrites(), 0);
}

TEST_F(SettingsTest, AFileThatCannotBeReadOrMakesNoSenseGivesTheDefaultsAndSaysSo) {
    for (const bool unreadable : {true, false}) {
        SCOPED_TRACE(unreadable ? "unreadable" : "nonsense");
        fake::Reset();
        ClearBotState();
        if (unreadable) {
            fake::MakeSettingsUnreadable();
        } else {
            fake::SetSettingsFile("\x01\x02 garbage\nAutoReady=maybe\nMouseClicks=yes\n");
        }
        ApplySavedSettings();
        ExpectDefaultsInForce();
        EXPECT_EQ(fake::StatusText(), Invalid);
        EXPECT_EQ(fake::SettingsWrites(), 0) << "the user's file is left as it is";
    }
}

TEST_F(SettingsTest, ATickChangeIsWrittenAndReadAtTheNextStart) {
    ApplySavedSettings();
    OnAutoReadyChanged(true);
    EXPECT_TRUE(Chain.autoReady.load());
    EXPECT_EQ(fake::SettingsWrites(), 1);

    // The next start of the program.
    const std::optional<std::string> file = fake::SettingsFile();
    ASSERT_TRUE(file.has_value());
    ClearBotState();
    fake::Reset();
    fake::SetSettingsFile(*file);
    ApplySavedSettings();
    EXPECT_TRUE(fake::AutoReadyTicked());
    EXPECT_TRUE(Chain.autoReady.load());
    EXPECT_EQ(fake::HotkeyHeld(), DefaultHotkey);
}

// The tray's 用鼠标点击 turns clicks by the real mouse on and off at once, and the file keeps
// the choice for the next start.
TEST_F(SettingsTest, TheMouseClicksChoiceTakesEffectAtOnceAndAtTheNextStart) {
    ApplySavedSettings();
    OnMouseClicksChanged();
    EXPECT_TRUE(ClicksByMouse());
    ASSERT_TRUE(fake::SettingsFile().has_value());
    EXPECT_NE(fake::SettingsFile()->find("MouseClicks=1"), std::string::npos);

    const std::string file = *fake::SettingsFile();
    ClearBotState();
    fake::Reset();
    fake::SetSettingsFile(file);
    ApplySavedSettings();
    EXPECT_TRUE(ClicksByMouse());
    OnMouseClicksChanged();
    EXPECT_FALSE(ClicksByMouse());
    EXPECT_NE(fake::SettingsFile()->find("MouseClicks=0"), std::string::npos);
}

// A view left open when the helper ended opens again at its start.
TEST_F(SettingsTest, TheBoardViewLeftOpenOpensAtStart) {
    fake::SetSettingsFile("[Quelmar]\r\nBoardView=1\r\nBoardViewAt=20,30\r\n");
    ApplySavedSettings();
    EXPECT_EQ(fake::BoardViewOpens(), 1);
    EXPECT_EQ(CurrentSettings().boardViewAt, (WindowPlace{20, 30}));
    EXPECT_EQ(fake::SettingsWrites(), 0);
}

// Notepad's "Unicode": UTF-16 with its mark, CRLF, a comment, the tick off, another
// section. The tick is read from it, and a change of it is written back in UTF-16.
TEST_F(SettingsTest, AUtf16FileIsReadAndTheTickWrittenBackInUtf16) {
    const auto utf16 = [](std::string_view ascii) {
        std::string out = "\xFF\xFE";
        for (const char c : ascii) out += std::string{c, '\0'};
        return out;
    };
    fake::SetSettingsFile(utf16("; mine\r\n[Quelmar]\r\nAutoReady=1\r\n\r\n[Other]\r\nA=b\r\n"));
    ApplySavedSettings();
    EXPECT_TRUE(fake::AutoReadyTicked());
    EXPECT_EQ(fake::StatusText(), "");

    OnAutoReadyChanged(false);
    EXPECT_EQ(fake::SettingsFile(),
              utf16("; mine\r\n[Quelmar]\r\nAutoReady=0\r\n\r\n[Other]\r\nA=b\r\n"));
}

// UTF-16 with half of a surrogate pair cannot be written back whole: it is never written
// over, and the change holds for the session.
TEST_F(SettingsTest, AUtf16FileThatCannotBeWrittenBackWholeIsLeftAsItIs) {
    const std::string broken = std::string("\xFF\xFE;\0\x00\xD8\r\0\n\0", 10);
    fake::SetSettingsFile(broken);
    ApplySavedSettings();
    EXPECT_EQ(fake::StatusText(), Invalid);
    OnAutoReadyChanged(true);
    EXPECT_EQ(fake::SettingsFile(), broken);
    EXPECT_EQ(fake::StatusText(), KeptForSession);
}

TEST_F(SettingsTest, AValueThatFailedAtStartUpIsKeptUntilThatSettingChanges) {
    const std::string mine = "; mine\r\n[Quelmar]\r\nHotkey=Ctrl+Banana\r\nTheme=dark\r\n";
    fake::SetSettingsFile(mine);
    ApplySavedSettings();
    EXPECT_EQ(fake::StatusText(), Invalid);

    OnAutoReadyChanged(true);
    EXPECT_EQ(fake::SettingsFile(), mine + "AutoReady=1\r\n");

    ASSERT_EQ(ChangeHotkey(AltF9), HotkeyChange::Changed);
    EXPECT_EQ(fake::SettingsFile(),
              "; mine\r\n[Quelmar]\r\nHotkey=Alt+F9\r\nTheme=dark\r\nAutoReady=1\r\n");
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    fake::MakeSettingsUnreadable();
    ApplySavedSettings();
    OnAutoReadyChanged(true);
    EXPECT_EQ(fake::SettingsWrites(), 0);
    EXPECT_TRUE(Chain.autoReady.load()) << "the tick holds for the session";
    EXPECT_EQ(fake::StatusText(), KeptForSession);
}

TEST_F(SettingsTest, AFolderThatCannotBeWrittenKeepsTheSettingsAndSaysSoOnce) {
    fake::MakeSettingsFolderReadOnly();
    ApplySavedSettings();
    OnAutoReadyChanged(true);
    EXPECT_TRUE(Chain.autoReady.load()) << "the tick holds for the session";
    EXPECT_EQ(fake::StatusText(), KeptForSession);

    ShowNotice(PanelNotice::None);
    OnAutoReadyChanged(false);
    ASSERT_EQ(ChangeHotkey(AltF9), HotkeyChange::Changed);
    EXPECT_EQ(fake::SettingsWrites(), 3) << "each change is tried";
    EXPECT_NE(fake::StatusText(), KeptForSession) << "said once only";
    EXPECT_EQ(fake::HotkeyHeld(), AltF9) << "the hotkey holds for the session";
}

}  // namespace
