#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "board_maker.h"

namespace practice {
namespace {

constexpr int kSeedsPerKindCount = 40;

std::array<int, kMaxKinds> CountKinds(const Board& board) {
    std::array<int, kMaxKinds> counts{};
    for (int i = 0; i < kCellCount; ++i) ++counts[board.At({i / kBoardSize, i % kBoardSize})];
    return counts;
}

bool KindsInRange(const Board& board, int kinds) {
    for (int i = 0; i < kCellCount; ++i) {
        const int kind = board.At({i / kBoardSize, i % kBoardSize});
        if (kind < 0 || kind >= kinds) return false;
    }
    return true;
}

TEST(PracticeBoardMaker, NewBoardsRestAndHoldAMoveForEveryKindCount) {
    for (int kinds = kMinKinds; kinds <= kMaxKinds; ++kinds) {
        for (std::uint64_t seed = 0; seed < kSeedsPerKindCount; ++seed) {
            Rng rng(seed);
            const Board board = NewBoard(rng, kinds);
            EXPECT_FALSE(FindLines(board).any()) << "kinds " << kinds << " seed " << seed;
            EXPECT_TRUE(HasMove(board)) << "kinds " << kinds << " seed " << seed;
            EXPECT_TRUE(KindsInRange(board, kinds)) << "kinds " << kinds << " seed " << seed;
        }
    }
}

TEST(PracticeBoardMaker, SameSeedSameBoardOtherSeedOtherBoard) {
    Rng first(42);
    Rng again(42);
    Rng other(43);
    const Board board = NewBoard(first, kDefaultKinds);
    EXPECT_EQ(board, NewBoard(again, kDefaultKinds));
    EXPECT_NE(board, NewBoard(other, kDefaultKinds));
}

TEST(PracticeBoardMaker, RefillFillsOnlyEmptyCells) {
    Board board = Board::FromRows({"0.1.....", "22222222", "........", "33333333", "........",
                                   "44444444", "........", "55555555"});
    Rng rng(1);
    Refill(board, rng, kMinKinds);
    EXPECT_EQ(board.At({0, 0}), 0);
    EXPECT_EQ(board.At({0, 2}), 1);
    EXPECT_EQ(board.At({1, 3}), 2);
    for (int c = 0; c < kBoardSize; ++c) {
        EXPECT_GE(board.At({2, c}), 0);
        EXPECT_LT(board.At({2, c}), kMinKinds);
    }
}

TEST(PracticeBoardMaker, ReshuffleKeepsTheTilesAndLeavesAMove) {
    // Diagonal stripes: no move at all.
    const Board stuck = Board::FromRows({"01234567", "12345670", "23456701", "34567012", "45670123",
                                         "56701234", "67012345", "70123456"});
    ASSERT_FALSE(HasMove(stuck));
    Rng rng(5);
    const Board shuffled = Reshuffle(stuck, rng, kMaxKinds);
    EXPECT_FALSE(FindLines(shuffled).any());
    EXPECT_TRUE(HasMove(shuffled));
    EXPECT_EQ(CountKinds(shuffled), CountKinds(stuck));
}

TEST(PracticeBoardMaker, ReshuffleDealsANewBoardWhenTheTilesCannotRest) {
    // Sixty-four tiles of one kind cannot be placed without lines.
    Board same;
    for (int i = 0; i < kCellCount; ++i) same.Set({i / kBoardSize, i % kBoardSize}, 0);
    Rng rng(9);
    const Board shuffled = Reshuffle(same, rng, kMinKinds);
    EXPECT_FALSE(FindLines(shuffled).any());
    EXPECT_TRUE(HasMove(shuffled));
    EXPECT_TRUE(KindsInRange(shuffled, kMinKinds));
}

}  // namespace
}  // namespace practice
