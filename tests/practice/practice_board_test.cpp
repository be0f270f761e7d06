#include <gtest/gtest.h>

#include "board.h"

namespace practice {
namespace {

// Diagonal stripes of eight kinds: no line, and no swap can make one.
const std::vector<std::string> kQuiet = {
    "01234567", "12345670", "23456701", "34567012", "45670123", "56701234", "67012345", "70123456",
};

struct SwapCase {
    const char* name;
    std::vector<std::string> rows;
    Cell a;
    Cell b;
    bool valid;
};

class PracticeSwapTest : public ::testing::TestWithParam<SwapCase> {};

TEST_P(PracticeSwapTest, ValidOnlyWhenALineForms) {
    const SwapCase& c = GetParam();
    const Board board = Board::FromRows(c.rows);
    ASSERT_FALSE(FindLines(board).any()) << "the case's board must be at rest";
    EXPECT_EQ(IsValidSwap(board, c.a, c.b), c.valid);
    EXPECT_EQ(IsValidSwap(board, c.b, c.a), c.valid);
}

INSTANTIATE_TEST_SUITE_P(
    PracticeEdges, PracticeSwapTest,
    ::testing::Values(
        SwapCase{"TopLeftNoLine",
                 {"10.00...", "0.......", "........", "........", "........", "........",
                  "........", "........"},
                 {0, 0},
                 {0, 1},
                 false},
        SwapCase{"TopLeftRow",
                 {"100.....", "0.......", "........", "........", "........", "........",
                  "........", "........"},
                 {0, 0},
                 {1, 0},
                 true},
        SwapCase{"TopLeftColumn",
                 {"01......", "1.......", "0.......", "0.......", "........", "........",
                  "........", "........"},
                 {0, 0},
                 {1, 0},
                 true},
        SwapCase{"TopRightRow",
                 {".....001", ".......0", "........", "........", "........", "........",
                  "........", "........"},
                 {0, 7},
                 {1, 7},
                 true},
        SwapCase{"BottomRightColumn",
                 {"........", "........", "........", "........", ".......1", ".......1",
                  "......10", ".......0"},
                 {6, 6},
                 {6, 7},
                 true},
        SwapCase{"BottomLeftRow",
                 {"........", "........", "........", "........", "........", "........",
                  "1.......", "01100..."},
                 {6, 0},
                 {7, 0},
                 true},
        SwapCase{"BottomEdgeNoLine",
                 {"........", "........", "........", "........", "........", "........",
                  "........", "01201201"},
                 {7, 3},
                 {7, 4},
                 false},
        // Each pair below would make a line if a row's end touched the next row's start.
        SwapCase{"NoWrapIntoRowEnd",
                 {".....001", "0.......", "........", "........", "........", "........",
                  "........", "........"},
                 {0, 7},
                 {1, 0},
                 false},
        SwapCase{"NoWrapIntoRowStart",
                 {".......0", "1.......", "0.......", "0.......", "........", "........",
                  "........", "........"},
                 {1, 0},
                 {0, 7},
                 false},
        SwapCase{"NoDiagonal",
                 {"1.......", "00......", "0.......", "........", "........", "........",
                  "........", "........"},
                 {0, 0},
                 {1, 1},
                 false}),
    [](const auto& info) { return info.param.name; });

TEST(PracticeBoard, NeighboursStayInsideTheBoard) {
    EXPECT_TRUE(AreNeighbours({0, 0}, {0, 1}));
    EXPECT_TRUE(AreNeighbours({7, 7}, {6, 7}));
    EXPECT_FALSE(AreNeighbours({0, 7}, {0, 8}));
    EXPECT_FALSE(AreNeighbours({0, 0}, {-1, 0}));
    EXPECT_FALSE(AreNeighbours({0, 7}, {1, 0}));
    EXPECT_FALSE(AreNeighbours({3, 3}, {3, 3}));
}

TEST(PracticeBoard, CrossingLinesClearTogether) {
    // A plus of 2s sharing its centre, a row of five 3s and a pair that is no line.
    const Board board = Board::FromRows({"..2.....", "..2.....", "22222...", "..2.....", "........",
                                         "33333...", "44......", "........"});
    const CellMask lines = FindLines(board);
    EXPECT_EQ(lines.count(), 8u + 5u);
    EXPECT_TRUE(lines.test(Index({2, 2})));
    EXPECT_TRUE(lines.test(Index({0, 2})));
    EXPECT_TRUE(lines.test(Index({2, 4})));
    EXPECT_TRUE(lines.test(Index({5, 4})));
    EXPECT_FALSE(lines.test(Index({6, 0})));
}

TEST(PracticeBoard, RunsStopAtTheBoardEdgeAndAtEmptyCells) {
    const Board board = Board::FromRows({"......11", "1.......", "........", "........", "........",
                                         "........", "........", "........"});
    EXPECT_FALSE(FindLines(board).any());
    EXPECT_FALSE(FindLines(Board()).any()) << "empty cells never make a line";
}

TEST(PracticeBoard, GravityKeepsOrderAndLeavesHolesOnTop) {
    Board board = Board::FromRows({"1.......", ".2......", "2.......", "........", "3.......",
                                   "........", "........", "4......."});
    ApplyGravity(board);
    EXPECT_EQ(board.ToRows(),
              (std::vector<std::string>{"........", "........", "........", "........", "1.......",
                                        "2.......", "3.......", "42......"}));
}

TEST(PracticeBoard, ClearEmptiesOnlyMaskedCells) {
    Board board = Board::FromRows(kQuiet);
    CellMask mask;
    mask.set(Index({0, 0}));
    mask.set(Index({7, 7}));
    Clear(board, mask);
    EXPECT_EQ(board.At({0, 0}), kEmpty);
    EXPECT_EQ(board.At({7, 7}), kEmpty);
    EXPECT_EQ(board.At({0, 1}), 1);
}

TEST(PracticeBoard, QuietPatternHasNoMove) {
    const Board board = Board::FromRows(kQuiet);
    EXPECT_FALSE(FindLines(board).any());
    EXPECT_FALSE(HasMove(board));
}

}  // namespace
}  // namespace practice
