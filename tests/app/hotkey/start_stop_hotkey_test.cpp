// The start/stop hotkey: taken at start-up or said to be held elsewhere, pressed while
// idle and while playing, and changed by the user.

#include "app/hotkey/start_stop_hotkey.h"

#include <gtest/gtest.h>

#include "app/cycle_fixture.h"
#include "app/run/cycle_driver.h"
#include "app/run/run_control.h"
#include "app/settings/settings.h"

namespace {

using cycle_test::CycleDriverTest;
using cycle_test::PaintBoardWithOneMove;

constexpr std::uint32_t F8 = 0x77;
constexpr KeyCombination AltF9{AltModifier, 0x78};
constexpr KeyCombination CtrlShiftS{ControlModifier | ShiftModifier, 0x53};

class HotkeyTest : public CycleDriverTest {
  protected:
    // Runs the chain's queued cycles until it has ended, and lets the panel hear of it.
    static void RunChainOut() {
        while (fake::RunQueuedThread()) {
        }
        OnChainEnded();
    }
};

TEST_F(HotkeyTest, AHotkeyHeldElsewhereIsSaidAndTheButtonsStillPlay) {
    fake::TakeHotkeyElsewhere(DefaultHotkey);
    ApplySavedSettings();
    EXPECT_EQ(fake::StatusText(), "Ctrl+F8 已被占用");
    EXPECT_EQ(fake::SessionText(), "热键：无");
    EXPECT_EQ(fake::PanelHint(), "热键：无");
    EXPECT_FALSE(fake::HotkeyHeld().has_value());

    PaintBoardWithOneMove();
    OnStart();
    EXPECT_EQ(Bot.running.load(), 1);
    EXPECT_EQ(fake::StatusText(), "运行中：0 步") << "play's status replaces the notice";
    OnStop();
    RunChainOut();
    EXPECT_TRUE(fake::StartButtonEnabled());
    EXPECT_NE(fake::StatusText(), "Ctrl+F8 已被占用") << "the notice held until Start only";
}

TEST_F(HotkeyTest, APressStartsWhenIdleAndStopsWhilePlaying) {
    ApplySavedSettings();
    PaintBoardWithOneMove();
    OnHotkeyPressed();
    EXPECT_EQ(Bot.running.load(), 1);
    EXPECT_FALSE(fake::StartButtonEnabled());
    EXPECT_TRUE(fake::StopButtonEnabled());

    OnHotkeyPressed();
    EXPECT_EQ(Bot.running.load(), 0);
    EXPECT_FALSE(fake::StopButtonEnabled());
    RunChainOut();
    EXPECT_TRUE(fake::StartButtonEnabled());
}

// A press handled while Start's first cycle runs, on the panel's thread.
TEST_F(HotkeyTest, ASecondPressDuringTheFirstCycleStopsIt) {
    ApplySavedSettings();
    PaintBoardWithOneMove();
    bool pressed = false;
    fake::SetPendingEventsHook([&] {
        if (Bot.running.load() == 1 && !pressed) {
            pressed = true;
            OnHotkeyPressed();
        }
    });
    OnHotkeyPressed();
    fake::SetPendingEventsHook(nullptr);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(Bot.running.load(), 0);
    EXPECT_EQ(fake::QueuedThreads(), 0) << "the first cycle ended the chain";
    OnChainEnded();
    EXPECT_TRUE(fake::StartButtonEnabled());
    EXPECT_FALSE(fake::StopButtonEnabled());
}

TEST_F(HotkeyTest, APressWhileTheChainStillEndsDoesNothing) {
    ApplySavedSettings();
    PaintBoardWithOneMove();
    OnHotkeyPressed();
    OnHotkeyPressed();
    ASSERT_EQ(Bot.running.load(), 0);
    ASSERT_EQ(fake::QueuedThreads(), 1) << "the chain's next cycle has yet to see the Stop";
    OnHotkeyPressed();
    EXPECT_EQ(Bot.running.load(), 0);
    EXPECT_EQ(fake::QueuedThreads(), 1) << "no second chain";
    RunChainOut();

    OnHotkeyPressed();
    EXPECT_EQ(Bot.running.load(), 1) << "once the chain has ended, a press starts again";
}

// Two presses queued before the first is handled: Start's first step handles the second,
// which finds play not begun yet and starts it; the first then finds a chain and stands.
TEST_F(HotkeyTest, TwoPressesBeforeStartHasBegunMakeOneChain) {
    ApplySavedSettings();
    PaintBoardWithOneMove();
    bool pressed = false;
    fake::SetPendingEventsHook([&] {
        if (!pressed) {
            pressed = true;
            OnHotkeyPressed();
        }
    });
    OnHotkeyPressed();
    fake::SetPendingEventsHook(nullptr);
    EXPECT_EQ(Bot.running.load(), 1);
    EXPECT_EQ(fake::QueuedThreads(), 1) << "one chain";
    EXPECT_TRUE(fake::StopButtonEnabled());
}

TEST_F(HotkeyTest, AChangeIsTakenShownAndSavedOnlyWhenItDiffers) {
    ApplySavedSettings();
    PauseHotkey();
    EXPECT_FALSE(fake::HotkeyHeld().has_value()) << "the old one can be typed in the dialog";
    EXPECT_EQ(ChangeHotkey(DefaultHotkey), HotkeyChange::Changed);
    EXPECT_EQ(fake::SettingsWrites(), 0) << "the same combination is no change";

    PauseHotkey();
    EXPECT_EQ(ChangeHotkey(AltF9), HotkeyChange::Changed);
    EXPECT_EQ(fake::HotkeyHeld(), AltF9);
    EXPECT_EQ(fake::SessionText(), "热键 Alt+F9");
    EXPECT_EQ(fake::PanelHint(), "热键 Alt+F9");
    ASSERT_TRUE(fake::SettingsFile().has_value());
    EXPECT_NE(fake::SettingsFile()->find("Hotkey=Alt+F9"), std::string::npos);
}

TEST_F(HotkeyTest, ACombinationWithoutKeyOrModifierOrHeldElsewhereIsRefusedWithAMessage) {
    ApplySavedSettings();
    fake::TakeHotkeyElsewhere(CtrlShiftS);
    PauseHotkey();
    for (const KeyCombination bare : {KeyCombination{0, F8}, KeyCombination{ShiftModifier, F8}}) {
        EXPECT_EQ(ChangeHotkey(bare), HotkeyChange::NoModifier);
        EXPECT_EQ(HotkeyChangeMessage(HotkeyChange::NoModifier, bare),
                  "请加上 Ctrl、Alt 或 Win 键");
    }
    // Ctrl alone, as the field shows it before a key is pressed; refused at load too.
    for (const KeyCombination keyless : {KeyCombination{ControlModifier, 0}, KeyCombination{}}) {
        EXPECT_EQ(ChangeHotkey(keyless), HotkeyChange::NoKey);
        EXPECT_EQ(HotkeyChangeMessage(HotkeyChange::NoKey, keyless), "请再按一个键");
    }
    EXPECT_EQ(ChangeHotkey(CtrlShiftS), HotkeyChange::Taken);
    EXPECT_EQ(HotkeyChangeMessage(HotkeyChange::Taken, CtrlShiftS),
              "Ctrl+Shift+S 已被其他程序占用");
    EXPECT_FALSE(fake::HotkeyHeld().has_value());

    // Cancelled: the old combination again, nothing saved.
    ResumeHotkey();
    EXPECT_EQ(fake::HotkeyHeld(), DefaultHotkey);
    EXPECT_EQ(fake::SettingsWrites(), 0);
}

TEST_F(HotkeyTest, ANewCombinationEndsTheNoticeOfTheOneHeldElsewhere) {
    fake::TakeHotkeyElsewhere(DefaultHotkey);
    ApplySavedSettings();
    ASSERT_EQ(fake::StatusText(), "Ctrl+F8 已被占用");
    PauseHotkey();
    ASSERT_EQ(ChangeHotkey(AltF9), HotkeyChange::Changed);
    EXPECT_EQ(fake::StatusText(), "空闲");
    EXPECT_EQ(fake::SessionText(), "热键 Alt+F9");
}

}  // namespace
