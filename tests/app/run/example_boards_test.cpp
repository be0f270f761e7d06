// Boards that hold still with one pattern each, most cells in a colour of their own,
// played through the whole cycle: capture, rest check, grouping, search and clicks. The
// first move is the one the search names, within a second of Start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/cycle_fixture.h"
#include "board/lines.h"
#include "board/tile_pictures.h"
#include "search/move_examples.h"

namespace {

using cycle_test::CycleDriverTest;
using cycle_test::Packed;
using move_examples::Example;

constexpr ColourValue GroupColours[] = {0x2020E0, 0x20E020, 0xE02020};
constexpr std::int64_t PlayedWithinMs = 1000;

// Cell n's own colour: no other cell's, no group's, not the board's background.
ColourValue OwnColour(int cell) {
    return static_cast<ColourValue>((cell * 3) << 16 | (255 - cell * 3) << 8 | 0x40);
}

ColourList ColoursOf(const Example& example) {
    ColourList colours;
    for (int cell = 1; cell <= CellCount; ++cell) colours.push_back(OwnColour(cell));
    for (std::size_t group = 0; group < example.groups.size(); ++group) {
        for (const int cell : example.groups[group]) colours[cell - 1] = GroupColours[group];
    }
    return colours;
}

class ExampleBoardTest : public CycleDriverTest, public ::testing::WithParamInterface<Example> {};

TEST_P(ExampleBoardTest, FirstMoveIsTheNamedOneWithinASecond) {
    const ColourList colours = ColoursOf(GetParam());
    for (int cell = 1; cell <= CellCount; ++cell) {
        tile_pictures::PaintTile(cell, colours[cell - 1]);
    }
    // A settled board holds no line of three: one that does is taken as in motion.
    const std::vector<int> expected = HasLine(colours) ? std::vector<int>{} : GetParam().clicks;

    EnterRunning();
    const std::int64_t start = SteadyMilliseconds();
    RunCycle();
    while (fake::PostedMessages().size() < 6 && SteadyMilliseconds() - start < PlayedWithinMs &&
           fake::RunQueuedThread()) {
    }
    std::vector<int> clicked;
    for (const auto& posted : fake::PostedMessages()) {
        if (posted.message != 0x0201) continue;  // the presses, one per click
        for (int cell = 1; cell <= CellCount; ++cell) {
            if (static_cast<std::intptr_t>(posted.lParam) == Packed(cell)) clicked.push_back(cell);
        }
    }
    if (clicked.size() > 2) clicked.resize(2);
    EXPECT_EQ(clicked, expected);
    if (!expected.empty()) {
        EXPECT_LT(SteadyMilliseconds() - start, PlayedWithinMs);
    }
}

std::string NameOf(const ::testing::TestParamInfo<Example>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Rows, ExampleBoardTest, ::testing::ValuesIn(move_examples::RowExamples),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(Columns, ExampleBoardTest,
                         ::testing::ValuesIn(move_examples::ColumnExamples), NameOf);
INSTANTIATE_TEST_SUITE_P(Missed, ExampleBoardTest,
                         ::testing::ValuesIn(move_examples::MissedExamples), NameOf);
INSTANTIATE_TEST_SUITE_P(Order, ExampleBoardTest, ::testing::ValuesIn(move_examples::OrderExamples),
                         NameOf);

}  // namespace
