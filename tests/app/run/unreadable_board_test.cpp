// A board that reads one colour in every cell, as screen reads of a game drawn by the
// graphics card may: said to be unreadable, and played once it reads. (It is never played
// meanwhile, but no check of that could fail: every cell of it stands in a line, and a
// board with a line is never at rest.)

#include <gtest/gtest.h>

#include "app/cycle_fixture.h"
#include "app/panel/status_line.h"
#include "app/run/cycle_driver.h"

namespace {

using cycle_test::CellX;
using cycle_test::CellY;
using cycle_test::CycleDriverTest;
using cycle_test::PaintBoardWithOneMove;

constexpr std::int64_t SaidAfterMs = 1000;
// A move is two clicks of three messages each.
constexpr std::size_t OneMove = 6;

void PaintEveryCell(ColourValue colour) {
    for (int cell = 1; cell <= 64; ++cell) fake::SetPixel(CellX(cell), CellY(cell), colour);
}

TEST_F(CycleDriverTest, ABoardOfOneColourIsSaidUnreadableAndPlayedOnceItReads) {
    PaintEveryCell(0x000000);
    EnterRunning();
    RunCycle();
    EXPECT_NE(CurrentStatus(), HelperStatus::BoardUnreadable) << "a flash is no fault";
    while (SteadyMilliseconds() < SaidAfterMs) ASSERT_TRUE(fake::RunQueuedThread());
    ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(CurrentStatus(), HelperStatus::BoardUnreadable);

    PaintBoardWithOneMove();
    while (fake::PostedMessages().empty() && SteadyMilliseconds() < 2 * SaidAfterMs + 1000) {
        ASSERT_TRUE(fake::RunQueuedThread());
    }
    EXPECT_EQ(fake::PostedMessages().size(), OneMove);
    EXPECT_EQ(CurrentStatus(), HelperStatus::Playing);
}

}  // namespace
