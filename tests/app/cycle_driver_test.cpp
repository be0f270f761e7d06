#include "app/cycle_driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/run_control.h"
#include "board/capture.h"
#include "board/rest.h"
#include "cycle_fixture.h"

namespace {

using cycle_test::CellX;
using cycle_test::CellY;
using cycle_test::CycleDriverTest;
using cycle_test::Packed;
using cycle_test::PaintBoardWithOneMove;
using cycle_test::PaintBoardWithoutMove;

constexpr std::int32_t ProbeX = geometry::ReadyProbeX;
constexpr std::int32_t ProbeY = geometry::ReadyProbeY;
constexpr ColourValue Ready = geometry::ReadyColour;
constexpr std::intptr_t ReadyClickPoint = 0x0183017E;  // (382, 387) packed

TEST_F(CycleDriverTest, NotRunningReadsNothingClicksNothingStartsNothing) {
    PaintBoardWithOneMove();
    Bot.autoReady.store(true);
    fake::SetPixel(ProbeX, ProbeY, Ready);
    EnterRunning();
    Bot.running.store(0);
    RunCycle();
    EXPECT_EQ(fake::PixelReads(), 0);
    EXPECT_TRUE(fake::PostedMessages().empty());
    EXPECT_EQ(fake::ThreadsStarted(), 0);
    EXPECT_FALSE(Bot.chainActive.load());
    EXPECT_EQ(fake::ChainEndedPosts(), 1);
}

TEST_F(CycleDriverTest, CycleCapturesSearchesPlaysAndHandsOverToOneThread) {
    PaintBoardWithOneMove();
    EnterRunning();
    RunFirstCycleAndLetBoardRest();
    EXPECT_TRUE(fake::PostedMessages().empty()) << "a board just seen is not yet at rest";
    EXPECT_EQ(fake::ThreadsStarted(), 1);

    ASSERT_TRUE(fake::RunQueuedThread());
    const auto posted = fake::PostedMessages();
    ASSERT_EQ(posted.size(), 6u);
    EXPECT_EQ(posted[0].lParam, Packed(3));
    EXPECT_EQ(posted[3].lParam, Packed(11));
    EXPECT_EQ(fake::ThreadsStarted(), 2);
    EXPECT_EQ(fake::QueuedThreads(), 1);
    EXPECT_FALSE(Bot.cycleActive.load());

    // The next cycle runs on its thread and hands over again.
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::ThreadsStarted(), 3);
}

struct AutoReadyCase {
    const char* name;
    bool ticked;
    ColourValue probe;
    bool clicked;
};

class AutoReadyTest : public CycleDriverTest,
                      public ::testing::WithParamInterface<AutoReadyCase> {};

TEST_P(AutoReadyTest, ClicksTheReadyButtonOnlyWhenTickedAndShown) {
    PaintBoardWithoutMove();
    fake::SetPixel(ProbeX, ProbeY, GetParam().probe);
    Bot.autoReady.store(GetParam().ticked);
    EnterRunning();
    RunCycle();
    const auto posted = fake::PostedMessages();
    ASSERT_EQ(posted.size(), GetParam().clicked ? 3u : 0u);
    for (const auto& message : posted) EXPECT_EQ(message.lParam, ReadyClickPoint);
    // The probe is read only when the box is ticked; the board always.
    EXPECT_EQ(fake::PixelReads(),
              CellCount * (1 + ReachProbesPerCell) + (GetParam().ticked ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Probe, AutoReadyTest,
                         ::testing::Values(AutoReadyCase{"TickedReady", true, Ready, true},
                                           AutoReadyCase{"TickedOneBitOff", true, 0xA03801, false},
                                           AutoReadyCase{"TickedOffScreenValue", true,
                                                         OffScreenColour, false},
                                           AutoReadyCase{"UntickedReady", false, Ready, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CycleDriverTest, ReadyClickComesBeforeTheBoardIsRead) {
    PaintBoardWithOneMove();
    fake::SetPixel(ProbeX, ProbeY, Ready);
    Bot.autoReady.store(true);
    EnterRunning();
    RunFirstCycleAndLetBoardRest();
    ASSERT_TRUE(fake::RunQueuedThread());
    const auto posted = fake::PostedMessages();
    ASSERT_EQ(posted.size(), 12u);
    EXPECT_EQ(posted[3].lParam, ReadyClickPoint);
    EXPECT_EQ(posted[6].lParam, Packed(3));
}

TEST_F(CycleDriverTest, ProbeOffTheScreenIsNoReadyButton) {
    PaintBoardWithoutMove();
    Bot.autoReady.store(true);
    EnterRunning();
    Bot.WindowRect = {2000, 0, 2800, 600};
    fake::SetWindowRect(game_, Bot.WindowRect);
    RunCycle();
    EXPECT_GT(fake::PixelReads(), 0) << "the cycle must look at the board";
    // The board off the screen reads as one colour and may be played; the ready
    // button is not clicked.
    for (const auto& message : fake::PostedMessages()) EXPECT_NE(message.lParam, ReadyClickPoint);
}

TEST_F(CycleDriverTest, StopDuringACycleStillPlaysItsMoveAndEndsTheChainNext) {
    PaintBoardWithOneMove();
    OnStart();
    fake::AdvanceClock(cycle_test::FirstRestMs);
    fake::SetPendingEventsHook([] {
        if (Bot.running.load() != 0) OnStop();
    });
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::PostedMessages().size(), 6u) << "the cycle in progress plays its move";
    EXPECT_EQ(fake::ThreadsStarted(), 2);
    EXPECT_FALSE(fake::StartButtonEnabled());
    EXPECT_FALSE(fake::StopButtonEnabled());

    const int readsBefore = fake::PixelReads();
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::PixelReads(), readsBefore);
    EXPECT_EQ(fake::ThreadsStarted(), 2);
    EXPECT_EQ(fake::ChainEndedPosts(), 1);
    OnChainEnded();
    EXPECT_TRUE(fake::StartButtonEnabled());
    EXPECT_FALSE(fake::StopButtonEnabled());
}

TEST_F(CycleDriverTest, StartNestedInTheFirstCycleCannotBeginASecondChain) {
    PaintBoardWithoutMove();
    int nestedStarts = 0;
    fake::SetPendingEventsHook([&] {
        if (Bot.running.load() != 0 && nestedStarts == 0) {
            ++nestedStarts;
            OnStop();
            OnStart();
        }
    });
    OnStart();
    EXPECT_EQ(nestedStarts, 1);
    EXPECT_EQ(Bot.running.load(), 0);
    EXPECT_EQ(fake::ThreadsStarted(), 1);
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::QueuedThreads(), 0);
    EXPECT_FALSE(Bot.chainActive.load());
}

TEST_F(CycleDriverTest, SecondStartWaitingInTheQueueCannotBeginASecondChain) {
    PaintBoardWithoutMove();
    bool nested = false;
    fake::SetPendingEventsHook([&] {
        // A second click on Start, already queued when the first is handled.
        if (!nested) {
            nested = true;
            OnStart();
        }
    });
    OnStart();
    EXPECT_EQ(fake::ThreadsStarted(), 1) << "two chains were started";
    EXPECT_EQ(fake::ScreenDcsReleased(), 0) << "the running chain's device context was released";
}

TEST_F(CycleDriverTest, ChainThatCannotStartAThreadLeavesThePanelIdle) {
    PaintBoardWithoutMove();
    fake::SetThreadMode(fake::ThreadMode::Failing);
    OnStart();
    EXPECT_EQ(Bot.running.load(), 0);
    EXPECT_FALSE(Bot.chainActive.load());
    EXPECT_EQ(fake::ChainEndedPosts(), 1);
    OnChainEnded();
    EXPECT_TRUE(fake::StartButtonEnabled());
    EXPECT_FALSE(fake::StopButtonEnabled());
}

int cleanupRuns = 0;
void CountCleanup() {
    ++cleanupRuns;
    ReleaseState();
}

TEST_F(CycleDriverTest, CloseNestedInTheFirstCycleEndsAtOnceAfterTheCleanup) {
    PaintBoardWithoutMove();
    cleanupRuns = 0;
    RegisterExitCleanup(CountCleanup);
    fake::SetPendingEventsHook([] {
        if (!fake::ExitCode()) OnWindowClosing();
    });
    OnStart();
    EXPECT_EQ(fake::ExitCode(), 0);
    EXPECT_EQ(cleanupRuns, 1);
}

TEST_F(CycleDriverTest, CloseDuringWorkerCyclesReleasesNothingACycleStillUses) {
    PaintBoardWithoutMove();
    RegisterExitCleanup(ReleaseState);
    fake::SetThreadMode(fake::ThreadMode::Real);
    OnStart();
    // Let the chain run on real worker threads for a while.
    while (fake::ThreadsStarted() < 20) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    OnWindowClosing();
    fake::WaitForThreads();
    EXPECT_EQ(fake::ExitCode(), 0);
    // A cycle that ran after the release would have filled the sample lists again.
    EXPECT_TRUE(Bot.XList.empty());
    EXPECT_TRUE(Bot.GroupList.empty());
    EXPECT_FALSE(Bot.chainActive.load());
}

TEST_F(CycleDriverTest, LooksAtTheScreenAtMostOnceADisplayFrame) {
    constexpr int DisplayFrameMs = 16;
    PaintBoardWithoutMove();
    EnterRunning();
    RunCycle();
    EXPECT_TRUE(fake::Sleeps().empty()) << "the first look of a Start is at once";
    fake::AdvanceClock(5);
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::Sleeps(), std::vector<int>{DisplayFrameMs - 5});
    fake::AdvanceClock(DisplayFrameMs);
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::Sleeps().size(), 1u) << "a frame has passed: no wait";
    EXPECT_EQ(fake::PixelReads(), 3 * CellCount * (1 + ReachProbesPerCell));
}

}  // namespace
