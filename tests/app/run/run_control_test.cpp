#include "app/run/run_control.h"

#include <gtest/gtest.h>

#include "app/run/cycle_driver.h"
#include "support/bot_fixture.h"
#include "support/game_geometry.h"

namespace {

constexpr WindowRect PlayRect{0, 0, 800, 600};

class RunControlTest : public BotTest {};

TEST_F(RunControlTest, StartWithoutGameWindowChangesNothingVisible) {
    fake::AddWindow("Quelmar", {10, 10, 132, 159});
    Bot.WindowRect = {5, 6, 7, 8};
    Bot.sampleX = 11;
    Bot.sampleY = 12;
    OnStart();
    EXPECT_EQ(Bot.gameWindow, nullptr);
    EXPECT_NE(Bot.screenDc, nullptr);
    EXPECT_EQ(Bot.running.load(), 0);
    EXPECT_EQ(Bot.WindowRect, (WindowRect{5, 6, 7, 8}));
    EXPECT_EQ(Bot.sampleX, 11);
    EXPECT_EQ(Bot.sampleY, 12);
    EXPECT_TRUE(fake::StartButtonEnabled());
    EXPECT_FALSE(fake::StopButtonEnabled());
}

TEST_F(RunControlTest, TitleMatchIsWholeAndIgnoresLetterCase) {
    fake::AddWindow("Quelmar角色版 (2)", {200, 100, 1000, 700});
    OnStart();
    EXPECT_EQ(Bot.gameWindow, nullptr);
    const WindowHandle game = fake::AddWindow("QUELMAR角色版", {200, 100, 1000, 700});
    OnStart();
    EXPECT_EQ(Bot.gameWindow, game);
}

TEST_F(RunControlTest, StartPlacesGameAtOriginAndMeasuresItThere) {
    const WindowHandle game = fake::AddWindow(GameWindowTitle, {200, 100, 1000, 700});
    OnStart();
    EXPECT_EQ(Bot.gameWindow, game);
    const fake::Window window = fake::WindowState(game);
    EXPECT_EQ(window.rect, PlayRect);
    EXPECT_EQ(window.restored, 1);
    EXPECT_EQ(window.raised, 2);
    EXPECT_EQ(Bot.WindowRect, PlayRect);
    // The first cycle read cell 1 at the measured place.
    ASSERT_FALSE(Bot.XList.empty());
    EXPECT_EQ(Bot.XList.front(), geometry::CellX(PlayRect.left, 1));
    EXPECT_EQ(Bot.YList.front(), geometry::CellY(PlayRect.top, 1));
    EXPECT_EQ(Bot.running.load(), 1);
    EXPECT_FALSE(fake::StartButtonEnabled());
    EXPECT_TRUE(fake::StopButtonEnabled());
}

TEST_F(RunControlTest, MinimisedGameIsRestoredRaisedAndMoved) {
    const WindowHandle game =
        fake::AddWindow(GameWindowTitle, {0, 744, 160, 768}, /*visible=*/true, /*minimised=*/true);
    OnStart();
    const fake::Window window = fake::WindowState(game);
    EXPECT_FALSE(window.minimised);
    EXPECT_EQ(window.restored, 1);
    EXPECT_EQ(window.raised, 2);
    EXPECT_EQ(window.rect, PlayRect);
    EXPECT_EQ(Bot.WindowRect, PlayRect);
}

TEST_F(RunControlTest, HiddenGameIsNotRestoredButStillMeasuredAndMoved) {
    const WindowHandle game = fake::AddWindow(GameWindowTitle, {200, 100, 1000, 700}, false);
    OnStart();
    const fake::Window window = fake::WindowState(game);
    EXPECT_EQ(window.restored, 0);
    EXPECT_EQ(window.raised, 1);
    EXPECT_EQ(window.moved, 1);
    EXPECT_EQ(Bot.WindowRect, PlayRect);
    EXPECT_EQ(Bot.running.load(), 1);
}

TEST_F(RunControlTest, EachStartGivesBackThePreviousScreenDc) {
    fake::AddWindow(GameWindowTitle, {0, 0, 800, 600});
    for (int start = 0; start < 3; ++start) {
        OnStart();
        OnStop();
        while (fake::RunQueuedThread()) {
        }
    }
    EXPECT_EQ(fake::ScreenDcsAcquired(), 3);
    EXPECT_EQ(fake::ScreenDcsReleased(), 2);
}

TEST_F(RunControlTest, StopDisablesStopAtOnceAndStartOnlyWhenTheChainHasEnded) {
    fake::AddWindow(GameWindowTitle, {0, 0, 800, 600});
    OnStart();
    OnStop();
    EXPECT_EQ(Bot.running.load(), 0);
    EXPECT_FALSE(fake::StopButtonEnabled());
    EXPECT_FALSE(fake::StartButtonEnabled()) << "the chain's next cycle has not run yet";
    OnChainEnded();  // a stale report changes nothing while the chain is alive
    EXPECT_FALSE(fake::StartButtonEnabled());

    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_FALSE(Chain.chainActive.load());
    EXPECT_EQ(fake::ChainEndedPosts(), 1);
    OnChainEnded();
    EXPECT_TRUE(fake::StartButtonEnabled());
    EXPECT_FALSE(fake::StopButtonEnabled());
}

TEST_F(RunControlTest, CreationOpensOneFixedAddress) {
    OnWindowCreated();
    ASSERT_EQ(fake::OpenedAddresses().size(), 1u);
    EXPECT_EQ(fake::OpenedAddresses()[0].rfind("https://", 0), 0u);
}

TEST_F(RunControlTest, ClosingRunsCleanupAndEndsWithCodeZero) {
    RegisterExitCleanup(ReleaseState);
    Bot.GroupList = {"1,2,3"};
    OnWindowClosing();
    EXPECT_EQ(fake::ExitCode(), 0);
    EXPECT_TRUE(Bot.GroupList.empty());
}

}  // namespace
