// A tile changing colour in place on a board at rest may be the game's selection: a game
// that keeps one swaps it with the next first click next to it. Such a move is played only
// when the board has no other.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/cycle_fixture.h"

namespace {

using cycle_test::CellX;
using cycle_test::CellY;
using cycle_test::ClickedCells;
using cycle_test::CycleDriverTest;
using cycle_test::PaintBoardWithTwoMoves;

// A tile is left out of play once it has changed colour in place this long.
constexpr std::int64_t LeftOutAfterMs = 300;
// The cell that pulses: a neighbour of the first move's first click (3).
constexpr int PulsingCell = 4;

class MarkedTilesTest : public CycleDriverTest {
  protected:
    // Each look, before the board is read, the pulsing cell shows the next shade.
    void PulseFromStart() {
        fake::SetPendingEventsHook([this] {
            ++frame_;
            fake::SetPixel(CellX(PulsingCell), CellY(PulsingCell),
                           0x303030u + 0x0A0A0Au * static_cast<ColourValue>(frame_ % 8));
        });
    }

    void PlayUntilClicked(std::size_t cells) {
        const std::int64_t until = SteadyMilliseconds() + 10 * LeftOutAfterMs;
        while (ClickedCells().size() < cells && SteadyMilliseconds() < until) {
            ASSERT_TRUE(fake::RunQueuedThread());
        }
    }

    int frame_ = 0;
};

TEST_F(MarkedTilesTest, AMoveWhoseFirstClickIsNextToAPulsingTileComesAfterTheOthers) {
    PaintBoardWithTwoMoves();
    PulseFromStart();
    OnStart();
    ASSERT_NO_FATAL_FAILURE(PlayUntilClicked(2));
    EXPECT_EQ(ClickedCells(), (std::vector<int>{43, 51}));
}

TEST_F(MarkedTilesTest, OnlyMoveNextToAPulsingTileIsStillPlayed) {
    cycle_test::PaintBoardWithOneMove();
    PulseFromStart();
    OnStart();
    ASSERT_NO_FATAL_FAILURE(PlayUntilClicked(2));
    EXPECT_EQ(ClickedCells(), (std::vector<int>{3, 11}));
}

TEST_F(MarkedTilesTest, WithoutAPulsingTileTheFirstMoveFoundIsPlayed) {
    PaintBoardWithTwoMoves();
    OnStart();
    ASSERT_NO_FATAL_FAILURE(PlayUntilClicked(2));
    EXPECT_EQ(ClickedCells(), (std::vector<int>{3, 11}));
}

}  // namespace
