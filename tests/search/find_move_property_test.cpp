// Random boards at rest against the brute-force view: a move is played exactly when the
// board holds one, and it is always a real one.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "search/find_move.h"
#include "search/search_fixture.h"

namespace {

constexpr int BoardsPerColourCount = 1500;
constexpr int ManyColours = 12;

class FindMoveProperty : public SearchTest, public ::testing::WithParamInterface<int> {};

TEST_P(FindMoveProperty, PlaysARealMoveWheneverTheBoardHoldsOne) {
    const int colours = GetParam();
    std::mt19937 random(static_cast<std::mt19937::result_type>(colours));
    int boardsWithoutMove = 0;
    for (int round = 0; round < BoardsPerColourCount; ++round) {
        const oracle::Board board = oracle::RandomRestBoard(random, colours);
        ASSERT_TRUE(oracle::AtRest(board));
        fake::Reset();
        OpenGameWindow();
        PlaceBoard(board);
        FindMove();
        const std::vector<int> clicks = ClickedCells();
        if (!oracle::HasRealMove(board)) {
            ++boardsWithoutMove;
            EXPECT_TRUE(clicks.empty()) << "round " << round;
            continue;
        }
        ASSERT_EQ(clicks.size(), 2u) << "round " << round;
        EXPECT_TRUE(oracle::IsRealMove(board, clicks[0], clicks[1]))
            << "round " << round << ": " << clicks[0] << " then " << clicks[1];
    }
    // Both outcomes must occur for the test to say anything about either: boards without
    // a move are rare below a dozen colours.
    if (colours >= ManyColours) {
        EXPECT_GT(boardsWithoutMove, 0);
    }
    EXPECT_LT(boardsWithoutMove, BoardsPerColourCount / 2);
    RecordProperty("boardsWithoutMove", boardsWithoutMove);
}

// The game's own counts, then sparse boards where moves run out.
INSTANTIATE_TEST_SUITE_P(GameColours, FindMoveProperty, ::testing::Range(4, 9));
INSTANTIATE_TEST_SUITE_P(ManyColours, FindMoveProperty, ::testing::Values(ManyColours, 20));

}  // namespace
