#include "app/run/cycle_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "app/cycle_fixture.h"
#include "app/run/run_control.h"
#include "board/capture.h"
#include "board/rest.h"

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
    Chain.autoReady.store(true);
    fake::SetPixel(ProbeX, ProbeY, Ready);
    EnterRunning();
    Bot.running.store(0);
    RunCycle();
    EXPECT_EQ(fake::PixelReads(), 0);
    EXPECT_TRUE(fake::PostedMessages().empty());
    EXPECT_EQ(fake::ThreadsStarted(), 0);
    EXPECT_FALSE(Chain.chainActive.load());
    EXPECT_EQ(fake::ChainEndedPosts(), 1);
}

TEST_F(CycleDriverTest, CycleWatchesTheBoardUntilItRestsPlaysItAndHandsOverToOneThread) {
    PaintBoardWithOneMove();
    EnterRunning();
    RunCycle();
    const auto posted = fake::PostedMessages();
    ASSERT_EQ(posted.size(), 6u);
    EXPECT_EQ(posted[0].lParam, Packed(3));
    EXPECT_EQ(posted[3].lParam, Packed(11));
    EXPECT_GE(SteadyMilliseconds(), cycle_test::FirstRestMs) << "a board just seen is not at rest";
    EXPECT_EQ(fake::ThreadsStarted(), 1);
    EXPECT_EQ(fake::QueuedThreads(), 1);
    EXPECT_FALSE(Chain.cycleActive.load());

    // The next cycle sees only the picture its move was played on: it watches for a
    // while, plays nothing and hands over again.
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::PostedMessages().size(), 6u);
    EXPECT_EQ(fake::ThreadsStarted(), 2);
}

// A kind drawn a unit of colour off in some cells: its tiles are one kind when no move is
// found by exact colour, never instead of a move that is.
struct ShadeCase {
    const char* name;
    ColourValue cell2;    // the board with one move, cell 2 drawn in this colour
    bool exactMoveLater;  // and an exact move later in the search's order (59 with 51)
    std::intptr_t firstClick;
};

void PrintTo(const ShadeCase& shade, std::ostream* out) { *out << shade.name; }

class NearShadeMoveTest : public CycleDriverTest,
                          public ::testing::WithParamInterface<ShadeCase> {};

TEST_P(NearShadeMoveTest, PlaysAMoveOfShadesAUnitApartOnlyWhenNoneByExactColour) {
    PaintBoardWithOneMove();
    fake::SetPixel(CellX(2), CellY(2), GetParam().cell2);
    if (GetParam().exactMoveLater) {
        for (int cell : {57, 58, 51}) fake::SetPixel(CellX(cell), CellY(cell), 0x00FF00);
    }
    EnterRunning();
    RunCycle();
    const auto posted = fake::PostedMessages();
    ASSERT_EQ(posted.size(), 6u) << "one move";
    EXPECT_EQ(posted[0].lParam, GetParam().firstClick);
}

INSTANTIATE_TEST_SUITE_P(
    Shades, NearShadeMoveTest,
    ::testing::Values(ShadeCase{"SameColour", 0x0000FF, false, Packed(3)},
                      ShadeCase{"UnitOff", 0x0001FE, false, Packed(3)},
                      ShadeCase{"UnitOffWithAnExactMove", 0x0000FE, true, Packed(59)},
                      ShadeCase{"SameColourWithAnExactMove", 0x0000FF, true, Packed(3)}),
    [](const auto& info) { return std::string(info.param.name); });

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
    Chain.autoReady.store(GetParam().ticked);
    EnterRunning();
    RunCycle();
    // The probe is read only when the box is ticked, the board in every look; a look that
    // finds the button shown clicks it once (pointer move, press, release).
    constexpr std::size_t MessagesPerClick = 3;
    const int perLook = CellCount * (1 + ReachProbesPerCell) + (GetParam().ticked ? 1 : 0);
    const int looks = fake::PixelReads() / perLook;
    ASSERT_GT(looks, 0) << "the cycle must look at the game";
    EXPECT_EQ(fake::PixelReads(), looks * perLook);
    const auto posted = fake::PostedMessages();
    EXPECT_EQ(posted.size(),
              GetParam().clicked ? MessagesPerClick * static_cast<std::size_t>(looks) : 0u);
    for (const auto& message : posted) EXPECT_EQ(message.lParam, ReadyClickPoint);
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
    Chain.autoReady.store(true);
    EnterRunning();
    RunCycle();
    const auto posted = fake::PostedMessages();
    const auto move = std::find_if(posted.begin(), posted.end(),
                                   [](const auto& message) { return message.lParam == Packed(3); });
    ASSERT_NE(move, posted.end()) << "the board was not played";
    ASSERT_GE(move - posted.begin(), 3);
    EXPECT_EQ((move - 1)->lParam, ReadyClickPoint) << "a look clicks the button, then reads";
}

TEST_F(CycleDriverTest, ProbeOffTheScreenIsNoReadyButton) {
    PaintBoardWithoutMove();
    Chain.autoReady.store(true);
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
    // Stop is pressed while the move's first click is under way.
    fake::SetPendingEventsHook([] {
        if (Bot.running.load() != 0 && !fake::PostedMessages().empty()) OnStop();
    });
    OnStart();
    EXPECT_EQ(fake::PostedMessages().size(), 6u) << "the cycle in progress plays its move";
    EXPECT_EQ(fake::ThreadsStarted(), 1);
    EXPECT_FALSE(fake::StartButtonEnabled());
    EXPECT_FALSE(fake::StopButtonEnabled());

    const int readsBefore = fake::PixelReads();
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::PixelReads(), readsBefore);
    EXPECT_EQ(fake::ThreadsStarted(), 1);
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
    // The first cycle sees the Stop at its next look and ends the only chain.
    EXPECT_EQ(fake::ThreadsStarted(), 0);
    EXPECT_FALSE(Chain.chainActive.load());
    EXPECT_EQ(fake::ChainEndedPosts(), 1);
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
    EXPECT_FALSE(Chain.chainActive.load());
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

// Cycles on real worker threads beside the panel's; ThreadSanitizer runs these suites,
// the only ones with a second thread.
class CycleDriverThreadsTest : public CycleDriverTest {};

TEST_F(CycleDriverThreadsTest, CloseDuringWorkerCyclesReleasesNothingACycleStillUses) {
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
    EXPECT_FALSE(Chain.chainActive.load());
}

// A cycle on a worker that overruns the close's wait (the game slow to repaint, a move's
// clicks to post) is left running: the program ends without releasing what it uses.
TEST_F(CycleDriverThreadsTest, CloseDuringACycleThatOverrunsTheWaitEndsWithoutTheCleanup) {
    static std::atomic<bool> workerHeld{false};
    static std::atomic<bool> letGo{false};
    workerHeld = false;
    letGo = false;
    cleanupRuns = 0;
    PaintBoardWithoutMove();
    RegisterExitCleanup(CountCleanup);
    fake::SetThreadMode(fake::ThreadMode::Real);
    const std::thread::id panelThread = std::this_thread::get_id();
    fake::SetPendingEventsHook([panelThread] {
        if (std::this_thread::get_id() == panelThread || workerHeld.exchange(true)) return;
        while (!letGo) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    OnStart();
    while (!workerHeld) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    OnWindowClosing();
    EXPECT_EQ(fake::ExitCode(), 0);
    EXPECT_EQ(cleanupRuns, 0) << "released while a cycle still used the record";
    EXPECT_TRUE(Chain.cycleActive.load());
    letGo = true;
    fake::WaitForThreads();
}

TEST_F(CycleDriverTest, LooksOnceADisplayFrameAndHandsOverAfterAQuarterSecond) {
    constexpr int DisplayFrameMs = 16;
    constexpr int CycleWatchMs = 250;
    constexpr int LookReads = CellCount * (1 + ReachProbesPerCell);
    PaintBoardWithoutMove();
    EnterRunning();
    RunCycle();
    const std::vector<int> sleeps = fake::Sleeps();
    ASSERT_FALSE(sleeps.empty());
    for (const int sleep : sleeps) EXPECT_EQ(sleep, DisplayFrameMs);
    EXPECT_GE(SteadyMilliseconds(), CycleWatchMs);
    EXPECT_LT(SteadyMilliseconds(), CycleWatchMs + DisplayFrameMs);
    EXPECT_EQ(fake::PixelReads(), static_cast<int>(sleeps.size() + 1) * LookReads)
        << "the first look of a Start is at once";
    EXPECT_EQ(fake::ThreadsStarted(), 1);

    fake::AdvanceClock(5);
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::Sleeps()[sleeps.size()], DisplayFrameMs - 5) << "a frame after the last look";
}

// A board at rest with nothing to play changes only when the game or the user changes it:
// after a second it is looked at ten times a second, not sixty, by one cycle a second, not
// four, and a change is seen at the next look and played.
TEST_F(CycleDriverTest, ABoardLongWithNothingToPlayIsLookedAtLessOftenAndPlayedOnceItChanges) {
    constexpr std::int64_t QuietAfterMs = 1000;
    constexpr std::int64_t QuietLookMs = 100;
    constexpr std::int64_t WatchedMs = 3000;
    std::vector<std::int64_t> looks;
    fake::SetPendingEventsHook([&looks] {
        if (looks.empty() || looks.back() != SteadyMilliseconds()) {
            looks.push_back(SteadyMilliseconds());
        }
    });
    PaintBoardWithoutMove();
    EnterRunning();
    RunCycle();
    while (SteadyMilliseconds() < WatchedMs) ASSERT_TRUE(fake::RunQueuedThread());
    const auto looksBetween = [&looks](std::int64_t from, std::int64_t to) {
        return std::count_if(looks.begin(), looks.end(),
                             [=](std::int64_t at) { return at >= from && at < to; });
    };
    EXPECT_GE(looksBetween(0, QuietAfterMs), 55) << "a display frame apart at first";
    EXPECT_LE(looksBetween(WatchedMs - 1000, WatchedMs), 11) << "then ten a second";
    EXPECT_GE(looksBetween(WatchedMs - 1000, WatchedMs), 9);
    EXPECT_LE(fake::ThreadsStarted(), 4 + 2) << "four cycles a second at first, then one";

    // Cell 3 in the colour of cells 1 and 4, known already: 1 with 2 makes a line.
    constexpr ColourValue FirstDiagonalColour = 0x400000;
    fake::SetPixel(CellX(3), CellY(3), FirstDiagonalColour);
    const std::int64_t changed = SteadyMilliseconds();
    while (cycle_test::ClickedCells().empty() && SteadyMilliseconds() < changed + 1000) {
        ASSERT_TRUE(fake::RunQueuedThread());
    }
    EXPECT_EQ(cycle_test::ClickedCells().size(), 2u);
    const auto seen = std::find_if(looks.begin(), looks.end(),
                                   [changed](std::int64_t at) { return at > changed; });
    ASSERT_NE(seen, looks.end());
    EXPECT_LE(*seen - changed, QuietLookMs) << "the change is seen at the next look";
}

}  // namespace
