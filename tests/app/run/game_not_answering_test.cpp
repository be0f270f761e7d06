// A game that takes no messages, busy loading or hung: Start and the cycles never wait on
// it for long, never click it, say so, and play once it answers again.

#include <gtest/gtest.h>

#include "app/cycle_fixture.h"
#include "app/panel/status_line.h"
#include "app/run/cycle_driver.h"
#include "app/run/run_control.h"

namespace {

using cycle_test::CycleDriverTest;
using cycle_test::PaintBoardWithOneMove;
using cycle_test::PlayRect;

constexpr const char* NotAnswering = "游戏无响应";
constexpr WindowRect WhereTheUserLeftIt{200, 100, 1000, 700};
// A move is two clicks of three messages each.
constexpr std::size_t OneMove = 6;

class GameNotAnsweringTest : public CycleDriverTest {
  protected:
    void SetUp() override {
        CycleDriverTest::SetUp();
        PaintBoardWithOneMove();
        fake::SetWindowRect(game_, WhereTheUserLeftIt);
    }

    void ExpectGameUntouched() const {
        const fake::Window window = fake::WindowState(game_);
        EXPECT_EQ(window.restored + window.raised + window.moved, 0);
        EXPECT_EQ(window.rect, WhereTheUserLeftIt);
        EXPECT_TRUE(fake::PostedMessages().empty());
        EXPECT_EQ(fake::PixelReads(), 0);
        EXPECT_EQ(fake::ThreadsStarted(), 0);
    }
};

TEST_F(GameNotAnsweringTest, StartSaysSoAndPlaysWhenTheGameAnswersAtALaterTick) {
    fake::SetAnswering(game_, false);
    OnStart();
    ExpectGameUntouched();
    EXPECT_EQ(fake::StatusText(), NotAnswering);
    EXPECT_TRUE(fake::StopButtonEnabled());
    EXPECT_FALSE(fake::StartButtonEnabled());

    OnPanelTick();
    OnStart();  // Start is in force already: a second press adds nothing
    ExpectGameUntouched();

    // One tick finds the answer and places the game, the next its answer to that.
    fake::SetAnswering(game_, true);
    OnPanelTick();
    EXPECT_EQ(fake::WindowState(game_).rect, PlayRect);
    OnPanelTick();
    EXPECT_EQ(fake::PostedMessages().size(), OneMove) << "the first cycle played";
    EXPECT_EQ(fake::ThreadsStarted(), 1);
    EXPECT_NE(fake::StatusText(), NotAnswering);
}

// The panel's thread waits for the game only at the Start press; its ticks merely look
// whether the game has answered the one ask in flight.
TEST_F(GameNotAnsweringTest, TicksWhileStartWaitsNeverWaitForTheGame) {
    fake::SetAnswering(game_, false);
    OnStart();
    const int waitedAtStart = fake::AnswerWaitMs();
    EXPECT_LE(waitedAtStart, 100);
    for (int tick = 0; tick < 10; ++tick) OnPanelTick();
    EXPECT_EQ(fake::AnswerWaitMs(), waitedAtStart);
    EXPECT_EQ(fake::WindowAsks(), 1) << "an unanswered ask is not sent again";
}

// A game that answers the first ask but hangs on being moved: it is moved once in the
// Start, not at every tick, and played as soon as it answers.
TEST_F(GameNotAnsweringTest, AGameThatHangsOnItsPlacementIsPlacedOnceAndPlayedOnceItAnswers) {
    fake::HangWhenMoved(game_);
    OnStart();
    EXPECT_EQ(fake::StatusText(), NotAnswering);
    const int waitedAtStart = fake::AnswerWaitMs();
    for (int tick = 0; tick < 10; ++tick) OnPanelTick();
    EXPECT_EQ(fake::WindowState(game_).moved, 1);
    EXPECT_EQ(fake::AnswerWaitMs(), waitedAtStart);
    EXPECT_TRUE(fake::PostedMessages().empty());

    fake::SetAnswering(game_, true);
    OnPanelTick();
    EXPECT_EQ(fake::WindowState(game_).moved, 1);
    EXPECT_EQ(fake::PostedMessages().size(), OneMove) << "the first cycle played";
}

TEST_F(GameNotAnsweringTest, StopWhileStartWaitsForTheGameEndsItAtOnce) {
    fake::SetAnswering(game_, false);
    OnStart();
    OnStop();
    EXPECT_TRUE(fake::StartButtonEnabled());
    EXPECT_FALSE(fake::StopButtonEnabled());
    EXPECT_EQ(Bot.running.load(), 0);
    EXPECT_EQ(fake::StatusText(), "空闲");

    fake::SetAnswering(game_, true);
    OnPanelTick();
    OnPanelTick();
    ExpectGameUntouched();

    OnStart();
    EXPECT_EQ(fake::PostedMessages().size(), OneMove) << "a new Start plays";
}

TEST_F(GameNotAnsweringTest, AGameClosedWhileStartWaitsForItEndsStartAsClosed) {
    fake::SetAnswering(game_, false);
    OnStart();
    fake::CloseWindow(game_);
    OnPanelTick();
    EXPECT_EQ(fake::StatusText(), "游戏已关闭");
    EXPECT_EQ(Bot.running.load(), 0);
    EXPECT_TRUE(fake::StartButtonEnabled());
    EXPECT_FALSE(fake::StopButtonEnabled());
    EXPECT_TRUE(fake::PostedMessages().empty());
    EXPECT_EQ(fake::ThreadsStarted(), 0);
}

TEST_F(GameNotAnsweringTest, AGameThatStopsAnsweringDuringPlayIsNotClickedUntilItAnswers) {
    fake::SetWindowRect(game_, PlayRect);
    EnterRunning();
    fake::SetAnswering(game_, false);
    RunCycle();
    EXPECT_TRUE(fake::PostedMessages().empty()) << "its still picture looks at rest";
    EXPECT_EQ(CurrentStatus(), HelperStatus::GameNotAnswering);
    EXPECT_EQ(fake::QueuedThreads(), 1) << "the chain goes on, and Stop ends it as ever";

    fake::SetAnswering(game_, true);
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::PostedMessages().size(), OneMove);
    EXPECT_EQ(CurrentStatus(), HelperStatus::Playing);
}

// The game hangs right after taking a move, before painting it: the screen keeps the board
// the move was played on. Once the game answers, that picture is not played again: the game
// is asked to repaint, and the board it then shows is judged afresh.
TEST_F(GameNotAnsweringTest, AfterAHangThePictureIsJudgedAfreshNotTheOneShownDuringIt) {
    fake::SetWindowRect(game_, PlayRect);
    EnterRunning();
    RunCycle();
    ASSERT_EQ(fake::PostedMessages().size(), OneMove);

    fake::SetAnswering(game_, false);
    // Long enough for the move to count as unanswered on the picture that still shows.
    const std::int64_t hangEnds = SteadyMilliseconds() + 3000;
    while (SteadyMilliseconds() < hangEnds) ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::PostedMessages().size(), OneMove);
    EXPECT_EQ(CurrentStatus(), HelperStatus::GameNotAnswering);

    // What the game paints once asked: the board its move made, with nothing to play.
    fake::SetRepaintHook([] { cycle_test::PaintBoardWithoutMove(); });
    fake::SetAnswering(game_, true);
    for (int cycle = 0; cycle < 8; ++cycle) ASSERT_TRUE(fake::RunQueuedThread());
    fake::SetRepaintHook(nullptr);
    EXPECT_EQ(fake::PostedMessages().size(), OneMove) << "the move was played again";
    EXPECT_NE(CurrentStatus(), HelperStatus::GameNotAnswering);
}

// Nothing to click: the look asks the game all the same, now and then.
TEST_F(GameNotAnsweringTest, AGameThatHangsOnABoardWithoutAMoveIsSaidNotToAnswer) {
    cycle_test::PaintBoardWithoutMove();
    fake::SetWindowRect(game_, PlayRect);
    EnterRunning();
    fake::SetAnswering(game_, false);
    RunCycle();
    EXPECT_EQ(CurrentStatus(), HelperStatus::GameNotAnswering);

    fake::SetAnswering(game_, true);
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(CurrentStatus(), HelperStatus::Playing);
}

TEST_F(GameNotAnsweringTest, TheReadyButtonOfAGameThatDoesNotAnswerIsNotClicked) {
    fake::SetWindowRect(game_, PlayRect);
    fake::SetPixel(geometry::ReadyProbeX, geometry::ReadyProbeY, geometry::ReadyColour);
    Chain.autoReady.store(true);
    EnterRunning();
    fake::SetAnswering(game_, false);
    RunCycle();
    EXPECT_TRUE(fake::PostedMessages().empty());
    EXPECT_EQ(CurrentStatus(), HelperStatus::GameNotAnswering);
}

}  // namespace
