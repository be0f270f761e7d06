// What the panel's status line says, and that a chain which cannot go on ends with the
// reason on the line and Start back.

#include "app/panel/status_line.h"

#include <gtest/gtest.h>

#include <string>

#include "app/cycle_fixture.h"
#include "app/hotkey/hotkey_names.h"

namespace {

using cycle_test::CellX;
using cycle_test::CellY;
using cycle_test::CycleDriverTest;
using cycle_test::PaintBoardWithOneMove;
using cycle_test::PaintBoardWithoutMove;

constexpr std::int64_t StatusPostIntervalMs = 250;
constexpr std::int64_t WaitingShownAfterMs = 1000;
constexpr std::int64_t ScreenUnreadableAfterMs = 1000;
constexpr WindowRect WholeScreen{0, 0, 1024, 768};

class StatusLineTest : public CycleDriverTest {
  protected:
    // What the panel shows once the messages posted so far have reached it.
    static std::string Shown() {
        OnStatusChanged();
        return fake::StatusText();
    }

    // Runs cycles until the fake clock has moved on by the time.
    static void PlayFor(std::int64_t milliseconds) {
        const std::int64_t until = SteadyMilliseconds() + milliseconds;
        while (SteadyMilliseconds() < until) ASSERT_TRUE(fake::RunQueuedThread());
    }

    // The panel after the chain's end has been heard.
    static void ExpectIdleSaying(const char* text) {
        EXPECT_FALSE(Chain.chainActive.load());
        EXPECT_EQ(fake::QueuedThreads(), 0) << "the chain goes on";
        OnChainEnded();
        EXPECT_TRUE(fake::StartButtonEnabled());
        EXPECT_FALSE(fake::StopButtonEnabled());
        EXPECT_EQ(fake::StatusText(), text);
    }
};

TEST_F(StatusLineTest, StartWithoutAGameSaysSoAndStaysIdle) {
    fake::CloseWindow(game_);
    OnStart();
    EXPECT_EQ(fake::StatusText(), "未找到游戏窗口");
    EXPECT_TRUE(fake::StartButtonEnabled());
    EXPECT_FALSE(fake::StopButtonEnabled());
}

TEST_F(StatusLineTest, StartWithoutAScreenDcSaysSoAndNeitherMovesNorPlays) {
    fake::FailScreenDc();
    PaintBoardWithOneMove();
    OnStart();
    EXPECT_EQ(fake::StatusText(), "无法读取屏幕");
    EXPECT_EQ(Bot.running.load(), 0);
    EXPECT_FALSE(Chain.chainActive.load());
    EXPECT_EQ(fake::WindowState(game_).moved, 0);
    EXPECT_TRUE(fake::PostedMessages().empty());
    EXPECT_TRUE(fake::StartButtonEnabled());
}

TEST_F(StatusLineTest, PlayingCountsTheMovesSinceStart) {
    PaintBoardWithOneMove();
    OnStart();
    EXPECT_EQ(Shown(), "运行中：1 步");
    // Stopped and started again, the count begins anew.
    OnStop();
    ASSERT_TRUE(fake::RunQueuedThread());
    ASSERT_NO_FATAL_FAILURE(ExpectIdleSaying("空闲"));
    PaintBoardWithoutMove();
    OnStart();
    EXPECT_EQ(Shown(), "运行中：0 步");
}

// Stopped and started again at once, the new run's first report reaches the panel at once,
// whatever the last run posted and when.
TEST_F(StatusLineTest, ANewRunPostsItsFirstReportAtOnce) {
    PaintBoardWithOneMove();
    OnStart();
    OnStop();
    ASSERT_TRUE(fake::RunQueuedThread());
    ASSERT_NO_FATAL_FAILURE(ExpectIdleSaying("空闲"));
    const int postsBefore = fake::StatusChangedPosts();
    OnStart();
    EXPECT_GT(fake::StatusChangedPosts(), postsBefore);
    EXPECT_EQ(Shown(), "运行中：1 步");
}

// A game that keeps its place when Start moves it is played where it stands: its clicks
// are posted from its own corner, and the line says it was not placed.
TEST_F(StatusLineTest, GameThatKeepsItsPlaceIsPlayedWhereItStandsAndSaidSo) {
    constexpr WindowRect Away{200, 100, 1000, 700};
    fake::SetWindowRect(game_, Away);
    fake::KeepPlace(game_);
    for (int cell = 1; cell <= 64; ++cell) {
        const bool move = cell == 1 || cell == 2 || cell == 11;  // 3 with 11, as on the fixture
        const auto colour = static_cast<ColourValue>(move ? 0x0000FF : 0x100 + (cell % 3));
        fake::SetPixel(geometry::CellX(Away.left, cell), geometry::CellY(Away.top, cell), colour);
    }
    OnStart();
    std::vector<std::intptr_t> pressed;
    for (const fake::PostedMessage& posted : fake::PostedMessages()) {
        if (posted.message == 0x0201) pressed.push_back(posted.lParam);
    }
    EXPECT_EQ(pressed, (std::vector<std::intptr_t>{cycle_test::Packed(3), cycle_test::Packed(11)}));
    EXPECT_EQ(Shown(), "原位运行：1 步");
}

TEST_F(StatusLineTest, BoardThatNeverRestsIsWaitedForOnlyAfterASecond) {
    PaintBoardWithoutMove();
    for (int cell : {1, 2, 3}) fake::SetPixel(CellX(cell), CellY(cell), 0x0000FF);  // a line
    OnStart();
    ASSERT_NO_FATAL_FAILURE(PlayFor(WaitingShownAfterMs - 2 * StatusPostIntervalMs));
    EXPECT_EQ(Shown(), "运行中：0 步") << "a move's animation is part of play";
    ASSERT_NO_FATAL_FAILURE(PlayFor(2 * StatusPostIntervalMs + cycle_test::FirstRestMs));
    EXPECT_EQ(Shown(), "等待棋盘静止");
    EXPECT_EQ(Bot.running.load(), 1);
}

// Timed by the looks that see the status, since a cycle on a board long at rest lasts a
// second of the fake clock.
TEST_F(StatusLineTest, BoardAtRestWithoutAMoveIsSaidToHaveNoneAfterThreeSeconds) {
    constexpr std::int64_t NoMoveShownAfterMs = 3000;
    constexpr std::int64_t QuietLookMs = 100;
    std::int64_t saidMs = NotSinceStart;
    fake::SetPendingEventsHook([&saidMs] {
        if (saidMs == NotSinceStart && CurrentStatus() == HelperStatus::NoMoveFound) {
            saidMs = SteadyMilliseconds();
        }
    });
    PaintBoardWithoutMove();
    const std::int64_t started = SteadyMilliseconds();
    OnStart();
    ASSERT_NO_FATAL_FAILURE(PlayFor(NoMoveShownAfterMs + 2 * StatusPostIntervalMs));
    ASSERT_NE(saidMs, NotSinceStart) << "never said";
    EXPECT_GE(saidMs - started, NoMoveShownAfterMs) << "a game reshuffles a board without moves";
    EXPECT_LE(saidMs - started, NoMoveShownAfterMs + cycle_test::FirstRestMs + 2 * QuietLookMs);
    EXPECT_EQ(Shown(), "未找到可走的步");
    EXPECT_EQ(Bot.running.load(), 1);
    PaintBoardWithOneMove();
    ASSERT_NO_FATAL_FAILURE(PlayFor(StatusPostIntervalMs + cycle_test::FirstRestMs));
    EXPECT_EQ(Shown(), "运行中：1 步");
}

TEST_F(StatusLineTest, CoveredGameIsOutOfViewUntilUncovered) {
    PaintBoardWithoutMove();
    OnStart();
    const WindowHandle cover = fake::AddWindow("Other", WholeScreen);
    ASSERT_NO_FATAL_FAILURE(PlayFor(StatusPostIntervalMs));
    EXPECT_EQ(Shown(), "看不到游戏画面");
    fake::CloseWindow(cover);
    ASSERT_NO_FATAL_FAILURE(PlayFor(StatusPostIntervalMs));
    EXPECT_EQ(Shown(), "运行中：0 步");
}

TEST_F(StatusLineTest, ChangesArePostedAFewTimesASecondAtMostAndNoneIsLost) {
    // A status that flips with every look, sixty times a second, for a second.
    for (int look = 0; look < 60; ++look) {
        ReportStatus(look % 2 == 0 ? HelperStatus::GameOutOfView : HelperStatus::Playing);
        fake::AdvanceClock(16);
    }
    EXPECT_GE(fake::StatusChangedPosts(), 2);
    EXPECT_LE(fake::StatusChangedPosts(), 1000 / StatusPostIntervalMs + 1);
    // What was held back goes out with the next report once the interval has passed.
    fake::AdvanceClock(StatusPostIntervalMs);
    ReportStatus(HelperStatus::WaitingForRest);
    EXPECT_EQ(Shown(), "等待棋盘静止");
}

TEST_F(StatusLineTest, GameClosedEndsTheChainWithTheReason) {
    PaintBoardWithoutMove();
    OnStart();
    fake::CloseWindow(game_);
    ASSERT_TRUE(fake::RunQueuedThread());
    ASSERT_NO_FATAL_FAILURE(ExpectIdleSaying("游戏已关闭"));
}

TEST_F(StatusLineTest, RefusedClickEndsTheChainAtOnceWithTheReason) {
    fake::RefusePosts();
    PaintBoardWithOneMove();
    OnStart();
    EXPECT_TRUE(fake::PostedMessages().empty());
    EXPECT_EQ(Bot.running.load(), 0) << "the helper would go on playing into the void";
    ASSERT_NO_FATAL_FAILURE(ExpectIdleSaying("点击被拒：需管理员"));
}

TEST_F(StatusLineTest, RefusedReadyClickEndsTheChainToo) {
    fake::RefusePosts();
    PaintBoardWithoutMove();
    Chain.autoReady.store(true);
    fake::SetPixel(geometry::ReadyProbeX, geometry::ReadyProbeY, geometry::ReadyColour);
    OnStart();
    ASSERT_NO_FATAL_FAILURE(ExpectIdleSaying("点击被拒：需管理员"));
}

TEST_F(StatusLineTest, ScreenThatCannotBeReadEndsTheChainAfterASecond) {
    PaintBoardWithOneMove();
    fake::FailScreenReads(true);
    OnStart();
    // A moment without reads, as a prompt on the secure desktop gives, is waited out.
    ASSERT_NO_FATAL_FAILURE(PlayFor(ScreenUnreadableAfterMs / 2));
    EXPECT_TRUE(Chain.chainActive.load());
    fake::FailScreenReads(false);
    while (fake::PostedMessages().empty()) ASSERT_TRUE(fake::RunQueuedThread());

    fake::FailScreenReads(true);
    while (fake::RunQueuedThread()) {
    }
    EXPECT_GE(SteadyMilliseconds(), ScreenUnreadableAfterMs);
    ASSERT_NO_FATAL_FAILURE(ExpectIdleSaying("无法读取屏幕"));
}

TEST_F(StatusLineTest, StartComesBackWhenTheEndOfTheChainWentUnheard) {
    PaintBoardWithoutMove();
    OnStart();
    fake::CloseWindow(game_);
    ASSERT_TRUE(fake::RunQueuedThread());
    ASSERT_FALSE(fake::StartButtonEnabled());
    // The message was lost: only the panel's tick is left to notice.
    OnPanelTick();
    EXPECT_TRUE(fake::StartButtonEnabled());
    EXPECT_FALSE(fake::StopButtonEnabled());
    EXPECT_EQ(fake::StatusText(), "游戏已关闭");
}

TEST_F(StatusLineTest, TickWhilePlayingLeavesTheButtonsAlone) {
    PaintBoardWithoutMove();
    OnStart();
    OnPanelTick();
    EXPECT_FALSE(fake::StartButtonEnabled());
    EXPECT_TRUE(fake::StopButtonEnabled());
}

// --- Notices of the panel beside play's status ---------------------------------------------

constexpr KeyCombination AltF9{AltModifier, 0x78};
constexpr std::int64_t NoticeDuringPlayMs = 5000;
constexpr const char* HotkeyTaken = "Ctrl+F8 已被占用";
constexpr const char* KeptForSession = "设置仅本次有效";

TEST_F(StatusLineTest, AnIdleNoticeStaysUntilTheNextStartWhateverTheTicks) {
    ShowNotice(PanelNotice::HotkeyTaken, DefaultHotkey);
    for (int tick = 0; tick < 10; ++tick) {
        fake::AdvanceClock(500);
        OnPanelTick();
    }
    EXPECT_EQ(fake::StatusText(), HotkeyTaken);
    // What Start finds outranks it, a game window missing too.
    fake::CloseWindow(game_);
    OnStart();
    EXPECT_EQ(fake::StatusText(), "未找到游戏窗口");
}

TEST_F(StatusLineTest, ANoticeDuringPlayShowsForAWhileAndGivesWayToWhyPlayEnded) {
    PaintBoardWithoutMove();
    OnStart();
    ShowNotice(PanelNotice::SettingsKeptForSession);
    EXPECT_EQ(fake::StatusText(), KeptForSession);
    ASSERT_NO_FATAL_FAILURE(PlayFor(NoticeDuringPlayMs / 2));
    OnPanelTick();
    EXPECT_EQ(fake::StatusText(), KeptForSession);
    ASSERT_NO_FATAL_FAILURE(PlayFor(NoticeDuringPlayMs));
    OnPanelTick();
    EXPECT_EQ(fake::StatusText(), "未找到可走的步") << "play's status again";

    ShowNotice(PanelNotice::SettingsKeptForSession, AltF9);
    fake::CloseWindow(game_);
    ASSERT_TRUE(fake::RunQueuedThread());
    ASSERT_NO_FATAL_FAILURE(ExpectIdleSaying("游戏已关闭"));
}

}  // namespace
