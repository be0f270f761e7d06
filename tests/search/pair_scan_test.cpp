// The pieces every pass is built from: edge guards, pair reading, the hit action.

#include "search/pair_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/run/run_control.h"
#include "search/find_move.h"
#include "search/search_fixture.h"

namespace {

struct GuardCase {
    const char* name;
    bool (*guard)(std::int32_t);
    std::int32_t cell;
    bool answer;
};

void PrintTo(const GuardCase& c, std::ostream* out) { *out << c.name << "(" << c.cell << ")"; }

class EdgeGuard : public SearchTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(EdgeGuard, AnswersAndProcessesEventsOnlyWhenTrue) {
    const int eventsBefore = fake::PendingEventsCalls();
    EXPECT_EQ(GetParam().guard(GetParam().cell), GetParam().answer);
    EXPECT_EQ(fake::PendingEventsCalls() - eventsBefore, GetParam().answer ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cells, EdgeGuard,
                         ::testing::Values(GuardCase{"NotLastColumn", NotLastColumn, 8, false},
                                           GuardCase{"NotLastColumn", NotLastColumn, 40, false},
                                           GuardCase{"NotLastColumn", NotLastColumn, 64, false},
                                           GuardCase{"NotLastColumn", NotLastColumn, 7, true},
                                           GuardCase{"NotLastColumn", NotLastColumn, 9, true},
                                           GuardCase{"NotLastColumn", NotLastColumn, 0, true},
                                           GuardCase{"NotLastColumn", NotLastColumn, 72, true},
                                           GuardCase{"NotFirstColumn", NotFirstColumn, 1, false},
                                           GuardCase{"NotFirstColumn", NotFirstColumn, 33, false},
                                           GuardCase{"NotFirstColumn", NotFirstColumn, 57, false},
                                           GuardCase{"NotFirstColumn", NotFirstColumn, 2, true},
                                           GuardCase{"NotFirstColumn", NotFirstColumn, 16, true},
                                           GuardCase{"NotFirstColumn", NotFirstColumn, 65, true},
                                           GuardCase{"NotFirstColumn", NotFirstColumn, -7, true},
                                           GuardCase{"NotFirstRow", NotFirstRow, 1, false},
                                           GuardCase{"NotFirstRow", NotFirstRow, 8, false},
                                           GuardCase{"NotFirstRow", NotFirstRow, 9, true},
                                           GuardCase{"NotFirstRow", NotFirstRow, 0, true},
                                           GuardCase{"NotFirstRow", NotFirstRow, -7, true}));

struct PairCase {
    const char* group;
    std::int32_t j;
    bool answer;
    const char* first;  // the fields after the call
    const char* second;
};

class ExtractPairTest : public SearchTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ExtractPairTest, ReadsTokensJAndNext) {
    Bot.currentGroup = GetParam().group;
    Bot.pairFirst = "old";
    Bot.pairSecond = "old";
    const int eventsBefore = fake::PendingEventsCalls();
    EXPECT_EQ(ExtractPair(GetParam().j), GetParam().answer);
    EXPECT_EQ(Bot.pairFirst, GetParam().first);
    EXPECT_EQ(Bot.pairSecond, GetParam().second);
    EXPECT_EQ(fake::PendingEventsCalls(), eventsBefore);
}

INSTANTIATE_TEST_SUITE_P(Groups, ExtractPairTest,
                         ::testing::Values(PairCase{"3,17,20", 1, true, "3", "17"},
                                           PairCase{"3,17,20", 2, true, "17", "20"},
                                           PairCase{"3,17,20", 3, false, "old", "old"},
                                           PairCase{"42", 1, false, "old", "old"},
                                           PairCase{"", 1, false, "old", "old"},
                                           PairCase{"3,,5", 1, false, "3", ""},
                                           PairCase{"3,,5", 2, false, "", "5"}));

// The control window answers while a search runs, and a Stop pressed then takes effect
// only at the end of the cycle: the search still plays what it finds.
struct EventsCase {
    const char* name;
    std::vector<int> group;
    std::vector<int> clicks;
};

class SearchEvents : public SearchTest, public ::testing::WithParamInterface<EventsCase> {};

TEST_P(SearchEvents, ControlWindowAnswersAndStopLeavesTheSearchAlone) {
    PlaceGroups({GetParam().group});
    Bot.running.store(1);
    int answers = 0;
    fake::SetPendingEventsHook([&] {
        ++answers;
        if (Bot.running.load() != 0) OnStop();
    });
    FindMove();
    EXPECT_GT(answers, 0) << "the control window never answered during the search";
    EXPECT_EQ(Bot.running.load(), 0);
    EXPECT_EQ(ClickedCells(), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(Boards, SearchEvents,
                         ::testing::Values(EventsCase{"NoPairs", {}, {}},
                                           EventsCase{"RowPairInside", {10, 11}, {}},
                                           EventsCase{"RowPairAtLeftEdge", {9, 10}, {}},
                                           EventsCase{"ColumnPairAtLeftEdge", {1, 9}, {}},
                                           EventsCase{"MoveFound", {7, 13, 14, 30}, {15, 7}}),
                         [](const auto& info) { return std::string(info.param.name); });

class HitAction : public SearchTest {};

TEST_F(HitAction, EmptiesListsAndKeepsScanPosition) {
    Bot.WindowRect = {100, 50, 900, 650};
    Bot.anchorCell = -1;  // RowPairRight measures from B without recording it
    PlaceGroups({{7, 13, 14, 30}});
    FindMove();
    EXPECT_EQ(ClickedCells(), (std::vector<int>{15, 7}));
    EXPECT_TRUE(Bot.GroupList.empty());
    EXPECT_TRUE(Bot.XList.empty());
    EXPECT_TRUE(Bot.YList.empty());
    EXPECT_TRUE(Bot.TokenList.empty());
    EXPECT_EQ(Bot.sampleX, 384);
    EXPECT_EQ(Bot.sampleY, 162);
    EXPECT_EQ(Bot.currentGroup, "7,13,14,30");
    EXPECT_EQ(Bot.pairFirst, "13");
    EXPECT_EQ(Bot.pairSecond, "14");
    EXPECT_EQ(Bot.pairIndex, 2);
    EXPECT_EQ(Bot.candidateIndex, 1);
    EXPECT_EQ(Bot.candidateCell, 7);
    EXPECT_EQ(Bot.anchorCell, -1);
}

// The game takes a click's point from its window's corner, wherever the window stands.
TEST_F(HitAction, ClicksAtTheCellsSamplePointsFromTheGameWindowsCorner) {
    for (const WindowRect rect : {WindowRect{0, 0, 800, 600}, WindowRect{100, 50, 900, 650}}) {
        const std::size_t before = fake::PostedMessages().size();
        Bot.WindowRect = rect;
        PlaceGroups({{3, 5, 12}});
        Bot.XList[4 - 1] = 1234;
        Bot.YList[4 - 1] = 567;
        FindMove();
        const auto posted = fake::PostedMessages();
        ASSERT_EQ(posted.size(), before + 6);
        EXPECT_EQ(posted[before].lParam, (1234 - rect.left) + (567 - rect.top) * 65536);
        EXPECT_EQ(posted[before + 3].lParam,
                  (oracle::PointX(12) - rect.left) + (oracle::PointY(12) - rect.top) * 65536);
    }
}

TEST_F(HitAction, NoColourOnThreeCellsPlaysNothing) {
    oracle::Board board{};
    for (int cell = 1; cell <= oracle::Cells; ++cell) board[cell - 1] = (cell - 1) / 2;
    PlaceBoard(board);
    FindMove();
    EXPECT_TRUE(ClickedCells().empty());
    EXPECT_TRUE(Bot.TokenList.empty());
    EXPECT_EQ(Bot.GroupList.size(), 32u);
    EXPECT_EQ(Bot.XList.size(), 64u);
}

TEST_F(HitAction, NeverClicksACellWithoutSamplePoint) {
    PlaceGroups({{7, 13, 14, 30}});
    Bot.XList.resize(14);  // T = 15 would be the move
    Bot.YList.resize(14);
    FindMove();
    EXPECT_TRUE(ClickedCells().empty());
}

TEST_F(HitAction, UnlistedCellHasNoColourToMove) {
    PlaceGroups({});
    Bot.GroupList = {"20,27,36"};  // 28, the gap, is in no group
    FindMove();
    EXPECT_TRUE(ClickedCells().empty());
    Bot.GroupList = {"20,27,36", "28"};
    FindMove();
    EXPECT_EQ(ClickedCells(), (std::vector<int>{28, 27}));
}

}  // namespace
