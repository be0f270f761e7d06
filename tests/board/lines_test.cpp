#include "board/lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_patterns.h"

namespace {

// A board on which no two neighbours share a colour, then the listed cells painted alike.
ColourList BoardWith(const std::vector<int>& sameColourCells) {
    ColourList colours = board_test::MakeBoard(
        [](int cell) { return static_cast<ColourValue>((RowOf(cell) + 2 * ColumnOf(cell)) % 5); });
    for (int cell : sameColourCells) colours[static_cast<std::size_t>(cell - 1)] = 0xABCDEF;
    return colours;
}

struct LineCase {
    const char* name;
    std::vector<int> cells;
    bool line;
};

class LinesTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LinesTest, FindsRunsOfThreeInRowsAndColumnsOnly) {
    EXPECT_EQ(HasLine(BoardWith(GetParam().cells)), GetParam().line);
}

// Every painted cell is part of the line when there is one, and no other cell is.
TEST_P(LinesTest, MarksTheCellsOfEachLine) {
    const std::vector<bool> inLine = CellsInLines(BoardWith(GetParam().cells));
    std::vector<int> marked;
    for (std::size_t cell = 0; cell < inLine.size(); ++cell) {
        if (inLine[cell]) marked.push_back(static_cast<int>(cell) + 1);
    }
    EXPECT_EQ(marked, GetParam().line ? GetParam().cells : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(Boards, LinesTest,
                         ::testing::Values(LineCase{"Settled", {}, false},
                                           LineCase{"RowStart", {1, 2, 3}, true},
                                           LineCase{"RowEnd", {62, 63, 64}, true},
                                           LineCase{"ColumnTop", {8, 16, 24}, true},
                                           LineCase{"ColumnBottom", {41, 49, 57}, true},
                                           LineCase{"RunOfFive", {33, 34, 35, 36, 37}, true},
                                           LineCase{"TwoAndAGap", {1, 2, 4}, false},
                                           // A run across a row's end is no line on the board.
                                           LineCase{"AcrossRowEnd", {7, 8, 9}, false},
                                           LineCase{"Diagonal", {1, 10, 19}, false},
                                           LineCase{"TwoPairs", {1, 2, 9, 10}, false},
                                           LineCase{"Crossing", {3, 10, 11, 12, 19}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
