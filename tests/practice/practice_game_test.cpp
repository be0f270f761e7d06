#include <gtest/gtest.h>

#include "board_maker.h"
#include "game.h"

namespace practice {
namespace {

using Kind = ClickOutcome::Kind;

// At rest; swapping (3,3) and (3,4) makes a column of three 1s at column 3.
const std::vector<std::string> kOneMove = {
    "01234567", "12315670", "23416701", "34561012", "45670123", "56701234", "67012345", "70123456",
};

TEST(PracticeGame, FirstClickSelects) {
    Game game(Board::FromRows(kOneMove), 1, kMaxKinds);
    const ClickOutcome outcome = game.Click({2, 2});
    EXPECT_EQ(outcome.kind, Kind::kSelected);
    EXPECT_FALSE(outcome.previous.has_value());
    EXPECT_EQ(game.Selection(), (Cell{2, 2}));
}

TEST(PracticeGame, NonNeighbourOnlyMovesTheSelection) {
    Game game(Board::FromRows(kOneMove), 1, kMaxKinds);
    const Board before = game.GetBoard();
    game.Click({3, 3});
    const ClickOutcome outcome = game.Click({3, 5});
    EXPECT_EQ(outcome.kind, Kind::kSelected);
    EXPECT_EQ(outcome.previous, (Cell{3, 3}));
    EXPECT_EQ(game.Selection(), (Cell{3, 5}));
    EXPECT_EQ(game.GetBoard(), before);
    EXPECT_EQ(game.Score(), 0);
}

TEST(PracticeGame, NeighbourWithoutLineIsRejectedAndSelectsTheClickedCell) {
    Game game(Board::FromRows(kOneMove), 1, kMaxKinds);
    const Board before = game.GetBoard();
    game.Click({0, 0});
    const ClickOutcome outcome = game.Click({0, 1});
    EXPECT_EQ(outcome.kind, Kind::kRejected);
    EXPECT_EQ(game.Selection(), (Cell{0, 1}));
    EXPECT_EQ(game.GetBoard(), before);
}

TEST(PracticeGame, ValidSwapClearsScoresAndSettles) {
    Game game(Board::FromRows(kOneMove), 1, kMaxKinds);
    game.Click({3, 4});
    const ClickOutcome outcome = game.Click({3, 3});
    ASSERT_EQ(outcome.kind, Kind::kSwapped);
    EXPECT_GE(outcome.move.cleared, kMinLine);
    EXPECT_EQ(game.Score(), outcome.move.cleared);
    EXPECT_FALSE(game.Selection().has_value());
    EXPECT_FALSE(FindLines(game.GetBoard()).any());
    EXPECT_TRUE(HasMove(game.GetBoard()));
    // The first step shows the swapped board with the line in place.
    ASSERT_FALSE(outcome.move.steps.empty());
    const Board& swapped = outcome.move.steps.front();
    EXPECT_EQ(swapped.At({1, 3}), 1);
    EXPECT_EQ(swapped.At({2, 3}), 1);
    EXPECT_EQ(swapped.At({3, 3}), 1);
}

TEST(PracticeGame, ChainAfterFallCountsEveryClearedTile) {
    // A checkerboard with a column of four 5s above row 7's pair of 2s; clearing the 5s
    // drops the 2 from row 3 into row 7, making 2 2 2.
    Board board = Board::FromRows({"01010101", "10101010", "01010101", "10201010", "01510101",
                                   "10501010", "01510101", "22501010"});
    ASSERT_EQ(FindLines(board).count(), 4u);
    Rng rng(11);
    int cascades = 0;
    std::vector<Board> steps;
    const int cleared = SettleBoard(board, rng, kMinKinds, cascades, &steps);
    EXPECT_GE(cascades, 2);
    EXPECT_GE(cleared, 4 + 3);
    EXPECT_FALSE(FindLines(board).any());
    // Steps: cleared, fallen, refilled for each cascade.
    EXPECT_EQ(steps.size(), static_cast<size_t>(3 * cascades));
    EXPECT_EQ(steps[1].At({7, 2}), 2) << "the 2 fell into the bottom row";
}

// Plays the first valid swap in row-major order; false when there is none.
bool PlayFirstMove(Game& game, ClickOutcome& outcome) {
    for (int i = 0; i < kCellCount; ++i) {
        const Cell a{i / kBoardSize, i % kBoardSize};
        for (const Cell b : {Cell{a.row, a.column + 1}, Cell{a.row + 1, a.column}}) {
            if (!IsValidSwap(game.GetBoard(), a, b)) continue;
            game.Click(a);
            outcome = game.Click(b);
            return true;
        }
    }
    return false;
}

TEST(PracticeGame, ReshufflesExactlyWhenNoMoveIsLeft) {
    constexpr std::uint64_t kSeeds = 20;
    constexpr int kMovesPerGame = 100;
    int reshuffles = 0;
    for (std::uint64_t seed = 0; seed < kSeeds; ++seed) {
        Game game(seed, kMaxKinds);
        for (int move = 0; move < kMovesPerGame; ++move) {
            ClickOutcome outcome;
            ASSERT_TRUE(PlayFirstMove(game, outcome)) << "a board at rest always has a move";
            ASSERT_EQ(outcome.kind, Kind::kSwapped);
            const std::vector<Board>& steps = outcome.move.steps;
            // The settled board comes last, or just before the reshuffled one.
            const Board& settled = steps[steps.size() - (outcome.move.reshuffled ? 2 : 1)];
            EXPECT_EQ(outcome.move.reshuffled, !HasMove(settled)) << "seed " << seed;
            EXPECT_TRUE(HasMove(game.GetBoard()));
            EXPECT_FALSE(FindLines(game.GetBoard()).any());
            reshuffles += outcome.move.reshuffled ? 1 : 0;
        }
    }
    EXPECT_GT(reshuffles, 0) << "the games played should include a reshuffle";
}

TEST(PracticeGame, SameSeedReplaysTheSameGame) {
    Game first(77, kDefaultKinds);
    Game second(77, kDefaultKinds);
    ASSERT_EQ(first.GetBoard(), second.GetBoard());
    for (int i = 0; i < kCellCount; ++i) {
        const Cell a{i / kBoardSize, i % kBoardSize};
        const Cell b{a.row + 1, a.column};
        if (!IsValidSwap(first.GetBoard(), a, b)) continue;
        first.Click(a);
        second.Click(a);
        first.Click(b);
        second.Click(b);
    }
    EXPECT_EQ(first.GetBoard(), second.GetBoard());
    EXPECT_EQ(first.Score(), second.Score());
    EXPECT_GT(first.Score(), 0);
}

}  // namespace
}  // namespace practice
