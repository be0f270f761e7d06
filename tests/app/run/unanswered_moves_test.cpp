// A game that leaves moves unanswered (locked tiles, lost clicks): the helper tries a move
// once more, then plays the next one it finds, waits with a word on the status line when
// none is left, and plays again as soon as the board changes.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/cycle_fixture.h"
#include "app/panel/status_line.h"
#include "desktop/click.h"

namespace {

using cycle_test::CellX;
using cycle_test::CellY;
using cycle_test::ClickedCells;
using cycle_test::CycleDriverTest;
using cycle_test::PaintBoardWithTwoMoves;

constexpr ColourValue ThirdMoveColour = 0xFF0000;
// Watched for this long, a game that answers nothing would have had every move tried.
constexpr int CyclesOfSeconds = 40;

class UnansweredMovesTest : public CycleDriverTest {
  protected:
    // Runs cycles until the helper has clicked this many cells, or gives up.
    static void RunUntilClicked(std::size_t cells) {
        for (int cycle = 0; cycle < CyclesOfSeconds && ClickedCells().size() < cells; ++cycle) {
            ASSERT_TRUE(fake::RunQueuedThread());
        }
    }
};

// The fake game never repaints: every move is left unanswered. Four moves unanswered
// from the start, the second click slowed as far as it goes: the game takes no posted
// clicks, and the line names the setting that clicks by the real mouse.
TEST_F(UnansweredMovesTest, EachMoveTriedTwiceThenTheNextThenTheHelperWaitsAndSaysWhy) {
    PaintBoardWithTwoMoves();
    OnStart();
    RunUntilClicked(8);
    RunUntilClicked(9);  // nothing more
    EXPECT_EQ(ClickedCells(), (std::vector<int>{3, 11, 3, 11, 43, 51, 43, 51}));
    EXPECT_EQ(CurrentStatus(), HelperStatus::PostedClicksIgnored);
    EXPECT_EQ(StatusText(CurrentStatus(), 0, false), "点击无效：用鼠标点击");
    EXPECT_EQ(Bot.running.load(), 1) << "waiting is not the end of play";
    EXPECT_EQ(fake::QueuedThreads(), 1);
}

// Clicking by the real mouse already, the helper has no better way to offer: the game
// refuses the moves.
TEST_F(UnansweredMovesTest, ByTheRealMouseMovesLeftUnansweredAreSaidRefused) {
    SetClicksByMouse(true);
    PaintBoardWithTwoMoves();
    OnStart();
    for (int cycle = 0; cycle < CyclesOfSeconds && fake::ButtonPresses().size() < 17; ++cycle) {
        ASSERT_TRUE(fake::RunQueuedThread());
    }
    EXPECT_EQ(fake::ButtonPresses().size(), 16u) << "8 clicks, each pressed and released";
    EXPECT_EQ(CurrentStatus(), HelperStatus::MovesRefused);
    EXPECT_EQ(StatusText(CurrentStatus(), 0, false), "游戏不接受走法");
}

TEST_F(UnansweredMovesTest, AChangedBoardIsPlayedAgainFromTheTopOfTheSearch) {
    PaintBoardWithTwoMoves();
    OnStart();
    RunUntilClicked(9);
    ASSERT_EQ(ClickedCells().size(), 8u);

    // The game answers at last with a third move, of a colour the board has not shown.
    for (int cell : {57, 58, 51}) fake::SetPixel(CellX(cell), CellY(cell), ThirdMoveColour);
    RunUntilClicked(10);
    const std::vector<int> clicks = ClickedCells();
    ASSERT_EQ(clicks.size(), 10u);
    EXPECT_EQ(std::vector<int>(clicks.begin() + 8, clicks.end()), (std::vector<int>{3, 11}))
        << "the first move found on the new board, refused on the old one";
    EXPECT_EQ(CurrentStatus(), HelperStatus::Playing);

    // A game that answered takes posted clicks: what it leaves unanswered now it refuses.
    RunUntilClicked(CyclesOfSeconds);
    EXPECT_EQ(CurrentStatus(), HelperStatus::MovesRefused);
}

TEST_F(UnansweredMovesTest, StartForgetsWhatWasRefused) {
    PaintBoardWithTwoMoves();
    OnStart();
    RunUntilClicked(9);
    ASSERT_EQ(ClickedCells().size(), 8u);
    OnStop();
    while (fake::RunQueuedThread()) {
    }
    OnChainEnded();
    OnStart();
    RunUntilClicked(10);
    const std::vector<int> clicks = ClickedCells();
    ASSERT_EQ(clicks.size(), 10u);
    EXPECT_EQ(std::vector<int>(clicks.begin() + 8, clicks.end()), (std::vector<int>{3, 11}));
}

}  // namespace
