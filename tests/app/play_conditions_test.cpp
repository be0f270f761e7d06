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
    // Start, and let the board the first cycle saw hold still for the rest window.
    void StartAndLetBoardRest() {
        OnStart();
        fake::AdvanceClock(cycle_test::FirstRestMs);
    }
};

TEST_P(PlayConditionsTest, PlaysOnlyABoardAtRestInViewAndTheChainGoesOn) {
    GetParam().paint();
    StartAndLetBoardRest();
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
        ConditionCase{"BoardJustChanged", PaintBoardWithOneMove,
                      [](WindowHandle) {
                          fake::SetPixel(CellX(63), CellY(63), 7);
                          fake::SetPixel(CellX(64), CellY(64), 8);
                      },
                      false},
        ConditionCase{"OneCellJustChanged", PaintBoardWithOneMove,
                      [](WindowHandle) { fake::SetPixel(CellX(64), CellY(64), 7); }, false},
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
    PaintBoardWithOneMove();
    StartAndLetBoardRest();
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

TEST_F(PlayConditionsTest, BoardBackInViewIsRepaintedAndMustComeToRestAgain) {
    PaintBoardWithOneMove();
    StartAndLetBoardRest();
    const WindowHandle cover = fake::AddWindow("Other", WholeScreen);
    ASSERT_TRUE(fake::RunQueuedThread());
    const int repaintsBefore = fake::WindowState(game_).repainted;

    fake::CloseWindow(cover);
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::WindowState(game_).repainted, repaintsBefore + 1);
    fake::AdvanceClock(cycle_test::FirstRestMs - 1);
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_TRUE(fake::PostedMessages().empty()) << "the board has not rested since it came back";

    fake::AdvanceClock(1);
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::PostedMessages().size(), MessagesPerMove);
}

TEST_F(PlayConditionsTest, MoveIsPlayedAgainOnItsOwnPictureOnlyOnceRefused) {
    PaintBoardWithOneMove();
    StartAndLetBoardRest();
    ASSERT_TRUE(fake::RunQueuedThread());
    ASSERT_EQ(fake::PostedMessages().size(), MessagesPerMove);

    // The fake game never repaints: the screen still shows the board the move was made on.
    fake::AdvanceClock(RefusedMoveMs - 1);
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::PostedMessages().size(), MessagesPerMove);
    fake::AdvanceClock(1);
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::PostedMessages().size(), 2 * MessagesPerMove);
}

}  // namespace
