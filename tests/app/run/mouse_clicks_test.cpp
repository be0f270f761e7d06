// Clicks by the real mouse, for games that take no posted click: the pointer goes to each
// cell and the button is pressed there, the pointer goes back where the user left it, and
// nothing is clicked while the user's hand is on the mouse.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/cycle_fixture.h"
#include "app/panel/status_line.h"
#include "app/run/run_control.h"
#include "desktop/click.h"

namespace {

using cycle_test::CellX;
using cycle_test::CellY;
using cycle_test::ClickedCells;
using cycle_test::CycleDriverTest;
using cycle_test::PaintBoardWithOneMove;
using cycle_test::PaintBoardWithoutMove;

// Play waits this long after the user's hand has left the mouse.
constexpr std::int64_t HandRestMs = 2000;
constexpr int MaxCycles = 200;
constexpr PointerPlace UsersPlace{640, 480};

PointerPlace CellPlace(int cell) { return {CellX(cell), CellY(cell)}; }

class MouseClicksTest : public CycleDriverTest {
  protected:
    void SetUp() override {
        CycleDriverTest::SetUp();
        SetClicksByMouse(true);
    }

    // Runs cycles for a while, less than play waits after a hand.
    static void RunForMs(std::int64_t milliseconds) {
        const std::int64_t until = SteadyMilliseconds() + milliseconds;
        while (SteadyMilliseconds() < until) ASSERT_TRUE(fake::RunQueuedThread());
    }

    // Runs cycles until the button has been pressed or released this many times in all.
    static void RunUntilPresses(std::size_t presses) {
        for (int cycle = 0; cycle < MaxCycles && fake::ButtonPresses().size() < presses; ++cycle) {
            ASSERT_TRUE(fake::RunQueuedThread());
        }
    }
};

TEST_F(MouseClicksTest, AMoveIsPressedAtItsCellsAndThePointerGoesBack) {
    PaintBoardWithOneMove();
    OnStart();
    RunUntilPresses(4);
    const std::vector<fake::ButtonPress> expected{
        {CellPlace(3), true}, {CellPlace(3), false}, {CellPlace(11), true}, {CellPlace(11), false}};
    EXPECT_EQ(fake::ButtonPresses(), expected);
    EXPECT_TRUE(ClickedCells().empty()) << "nothing posted";
    EXPECT_EQ(ReadPointer(), fake::PointerRestingPlace) << "the pointer is the user's again";
    EXPECT_EQ(fake::ForegroundWindow(), game_) << "real clicks go to the window in front";
}

TEST_F(MouseClicksTest, PostedClicksLeaveTheGameWhereItStandsAndThePointerAlone) {
    SetClicksByMouse(false);
    PaintBoardWithOneMove();
    OnStart();
    for (int cycle = 0; cycle < MaxCycles && ClickedCells().size() < 2; ++cycle) {
        ASSERT_TRUE(fake::RunQueuedThread());
    }
    EXPECT_EQ(ClickedCells(), (std::vector<int>{3, 11}));
    EXPECT_TRUE(fake::ButtonPresses().empty());
    EXPECT_EQ(fake::ForegroundWindow(), nullptr);
}

// The user's hand on the mouse: the pointer moved from where the helper left it, or a
// button held down; and its last touch, after which the mouse rests.
struct Hand {
    const char* name;
    void (*put)();
    void (*last)();
};

void PrintTo(const Hand& hand, std::ostream* out) { *out << hand.name; }

class HandOnMouseTest : public MouseClicksTest, public ::testing::WithParamInterface<Hand> {};

TEST_P(HandOnMouseTest, PlayPausesUntilTheMouseHasRestedTwoSecondsAndSaysSo) {
    PaintBoardWithoutMove();
    OnStart();
    ASSERT_TRUE(fake::RunQueuedThread());
    GetParam().put();
    PaintBoardWithOneMove();
    RunForMs(HandRestMs - 500);
    EXPECT_TRUE(fake::ButtonPresses().empty());
    EXPECT_EQ(CurrentStatus(), HelperStatus::WaitingForMouse);
    EXPECT_EQ(StatusText(CurrentStatus(), 0, false), "等待鼠标静止");

    GetParam().last();
    const std::int64_t handLeftMs = SteadyMilliseconds();
    std::int64_t firstPressMs = NotSinceStart;
    fake::SetPendingEventsHook([&firstPressMs] {
        if (firstPressMs == NotSinceStart && !fake::ButtonPresses().empty()) {
            firstPressMs = SteadyMilliseconds();
        }
    });
    RunUntilPresses(4);
    ASSERT_NE(firstPressMs, NotSinceStart) << "play never went on";
    EXPECT_GE(firstPressMs - handLeftMs, HandRestMs);
    EXPECT_LT(firstPressMs - handLeftMs, HandRestMs + 1000) << "play went on late";
    EXPECT_EQ(CurrentStatus(), HelperStatus::Playing);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, HandOnMouseTest,
    ::testing::Values(Hand{"MovesThePointer", [] { fake::MovePointerByHand(UsersPlace); },
                           [] {
                               fake::MovePointerByHand({UsersPlace.x + 3, UsersPlace.y});
                           }},
                      Hand{"HoldsAButton", [] { fake::HoldButtonByHand(true); },
                           [] { fake::HoldButtonByHand(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The hand comes between the move's two clicks: the second is not sent, and the pointer is
// left where the hand has taken it.
TEST_F(MouseClicksTest, AHandThatComesDuringAMoveStopsItAndKeepsThePointer) {
    fake::SetPendingEventsHook([] {
        if (fake::ButtonPresses().size() == 2) fake::MovePointerByHand(UsersPlace);
    });
    PaintBoardWithOneMove();
    OnStart();
    RunForMs(HandRestMs - 500);
    EXPECT_EQ(fake::ButtonPresses().size(), 2u) << "only the first click";
    EXPECT_EQ(ReadPointer(), UsersPlace);
}

TEST_F(MouseClicksTest, InputTheSystemRefusesEndsPlaySayingSo) {
    fake::RefuseInput();
    PaintBoardWithOneMove();
    OnStart();
    for (int cycle = 0; cycle < MaxCycles && Chain.chainActive.load(); ++cycle) {
        ASSERT_TRUE(fake::RunQueuedThread());
    }
    EXPECT_EQ(Bot.running.load(), 0);
    EXPECT_EQ(CurrentStatus(), HelperStatus::ClicksRefused);
}

}  // namespace
