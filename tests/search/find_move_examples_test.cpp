// Boards with one pattern each: which two cells are clicked, target first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/find_move.h"
#include "search/move_examples.h"
#include "search/search_fixture.h"

namespace {

using move_examples::Example;

class FindMoveExample : public SearchTest, public ::testing::WithParamInterface<Example> {};

TEST_P(FindMoveExample, ClicksTargetThenCandidate) {
    PlaceGroups(GetParam().groups);
    FindMove();
    EXPECT_EQ(ClickedCells(), GetParam().clicks);
}

std::string NameOf(const ::testing::TestParamInfo<Example>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Rows, FindMoveExample, ::testing::ValuesIn(move_examples::RowExamples),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(Columns, FindMoveExample,
                         ::testing::ValuesIn(move_examples::ColumnExamples), NameOf);
INSTANTIATE_TEST_SUITE_P(Missed, FindMoveExample,
                         ::testing::ValuesIn(move_examples::MissedExamples), NameOf);
INSTANTIATE_TEST_SUITE_P(Order, FindMoveExample, ::testing::ValuesIn(move_examples::OrderExamples),
                         NameOf);

}  // namespace
