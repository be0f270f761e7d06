// What a cycle does with the board it sees: it plays only a board at rest that the
// screen shows where Start measured the game, and the chain ends only with the game.

#include <gtest/gtest.h>

#include <string>

#include "cycle_fixture.h"

namespace {

using cycle_test::CellX;
using cycle_test::CellY;
using cycle_test::CycleDriverTest;
using cycle_test::PaintBoardWithOneMove;

constexpr std::int64_t RefusedMoveMs = 500;
constexpr WindowRect WholeScreen{0, 0, 1024, 768};
// Where the control window stands when created: centred on the screen, over the board.
constexpr WindowRect CentredPanel{451, 309, 573, 458};
constexpr std::size_t MessagesPerMove = 6;

void Nothing(WindowHandle) {}

struct ConditionCase {
    const char* name;
    void (*paint)();                  // the board before the first cycle
    void (*meanwhile)(WindowHandle);  // what happens once it has come to rest
    bool played;
};

class PlayConditionsTest : public CycleDriverTest,
                           public ::testing::WithParamInterface<ConditionCase> {
  protected:
    // Start on a board without a move: the first cycle learns its kinds of tile and
    // plays nothing.
    void StartOnABoardWithoutAMove() {
        cycle_test::PaintBoardWithoutMove();
        OnStart();
        ASSERT_TRUE(fake::PostedMessages().empty());
    }
};

TEST_P(PlayConditionsTest, PlaysOnlyABoardAtRestInViewAndTheChainGoesOn) {
    ASSERT_NO_FATAL_FAILURE(StartOnABoardWithoutAMove());
    GetParam().paint();
    GetParam().meanwhile(game_);
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::PostedMessages().size(), GetParam().played ? MessagesPerMove : 0u);
    EXPECT_EQ(fake::QueuedThreads(), 1) << "the chain must go on";
    EXPECT_EQ(Bot.running.load(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cycle, PlayConditionsTest,
    ::testing::Values(
        ConditionCase{"AtRest", PaintBoardWithOneMove, Nothing, true},
        ConditionCase{"BoardWithALine",
                      [] {
                          PaintBoardWithOneMove();
                          for (int cell : {62, 63, 64}) fake::SetPixel(CellX(cell), CellY(cell), 7);
                      },
                      Nothing, false},
        ConditionCase{"Minimised", PaintBoardWithOneMove,
                      [](WindowHandle game) { fake::SetMinimised(game, true); }, false},
        ConditionCase{"Moved", PaintBoardWithOneMove,
                      [](WindowHandle game) {
                          fake::SetWindowRect(game, {10, 0, 810, 600});
                      },
                      false},
        ConditionCase{"Covered", PaintBoardWithOneMove,
                      [](WindowHandle) { fake::AddWindow("Other", WholeScreen); }, false},
        ConditionCase{"OneCellCovered", PaintBoardWithOneMove,
                      [](WindowHandle) {
                          fake::AddWindow("Pop-up", {CellX(28) - 5, CellY(28) - 5, CellX(28) + 5,
                                                     CellY(28) + 5});
                      },
                      false},
        ConditionCase{"ControlWindowRaised", PaintBoardWithOneMove,
                      [](WindowHandle) { fake::AddWindow("Quelmar", CentredPanel); }, false},
        ConditionCase{"WindowBehindTheGame", PaintBoardWithOneMove,
                      [](WindowHandle game) {
                          fake::AddWindow("Other", WholeScreen);
                          RaiseWindow(game);
                      },
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayConditionsTest, GameClosedEndsTheChainAndLeavesThePanelIdle) {
    ASSERT_NO_FATAL_FAILURE(StartOnABoardWithoutAMove());
    PaintBoardWithOneMove();
    fake::CloseWindow(game_);
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_TRUE(fake::PostedMessages().empty());
    EXPECT_EQ(fake::QueuedThreads(), 0);
    EXPECT_EQ(Bot.running.load(), 0);
    EXPECT_FALSE(Bot.chainActive.load());
    EXPECT_EQ(fake::ChainEndedPosts(), 1);
    OnChainEnded();
    EXPECT_TRUE(fake::StartButtonEnabled());
    EXPECT_FALSE(fake::StopButtonEnabled());
    EXPECT_FALSE(fake::ExitCode()) << "the program stays open";
}

TEST_F(PlayConditionsTest, BoardBackInViewIsRepaintedAndPlayedOnlyOnceItHasRested) {
    ASSERT_NO_FATAL_FAILURE(StartOnABoardWithoutAMove());
    const WindowHandle cover = fake::AddWindow("Other", WholeScreen);
    PaintBoardWithOneMove();  // a new colour on three cells, unknown until it holds still
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_TRUE(fake::PostedMessages().empty()) << "played while covered";
    const int repaintsBefore = fake::WindowState(game_).repainted;

    fake::CloseWindow(cover);
    const std::int64_t back = SteadyMilliseconds();
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::WindowState(game_).repainted, repaintsBefore + 1);
    ASSERT_EQ(fake::PostedMessages().size(), MessagesPerMove);
    EXPECT_GE(SteadyMilliseconds() - back, cycle_test::FirstRestMs)
        << "the board had not rested since it came back";
}

TEST_F(PlayConditionsTest, MoveIsPlayedAgainOnItsOwnPictureOnlyOnceRefused) {
    PaintBoardWithOneMove();
    OnStart();
    ASSERT_EQ(fake::PostedMessages().size(), MessagesPerMove);
    const std::int64_t played = SteadyMilliseconds();

    // The fake game never repaints: the screen still shows the board the move was made
    // on. The cycles watch it until the game has left the move unanswered long enough.
    while (fake::PostedMessages().size() == MessagesPerMove) ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::PostedMessages().size(), 2 * MessagesPerMove);
    EXPECT_GE(SteadyMilliseconds() - played, RefusedMoveMs);
}

}  // namespace
