#include "board/grouping.h"

#include <gtest/gtest.h>

#include <random>

#include "board/capture.h"
#include "board_patterns.h"
#include "support/bot_fixture.h"

namespace {

using board_test::CellRange;
using board_test::MakeBoard;
using board_test::SingleCells;

constexpr ColourValue Red = 0x000000FF;
constexpr ColourValue Green = 0x0000FF00;
constexpr ColourValue Blue = 0x00FF0000;

std::vector<std::string> Join(std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

struct GroupCase {
    const char* name;
    ColourList colours;
    GroupList expected;
};

std::string CaseName(const ::testing::TestParamInfo<GroupCase>& info) { return info.param.name; }

class BuildGroupsTest : public BotTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(BuildGroupsTest, ListsOneEntryPerColourInFirstCellOrder) {
    BuildGroups(GetParam().colours);
    EXPECT_EQ(Bot.GroupList, GetParam().expected);
    board_test::ExpectWellFormedGroups(Bot.GroupList, GetParam().colours);
}

TEST_P(BuildGroupsTest, ControlWindowAnswersThroughoutAndOnceTheListIsComplete) {
    // How many entries were listed whenever pending events were processed: the control
    // window must answer while a board is grouped, so that Stop or a close is taken at
    // once, and again when the grouping is done.
    std::vector<std::size_t> listedAtEvents;
    fake::SetPendingEventsHook([&] { listedAtEvents.push_back(Bot.GroupList.size()); });
    BuildGroups(GetParam().colours);
    ASSERT_FALSE(listedAtEvents.empty());
    EXPECT_EQ(listedAtEvents.front(), 0u) << "no answer before the first entry was listed";
    for (std::size_t i = 1; i < listedAtEvents.size(); ++i) {
        EXPECT_LE(listedAtEvents[i], listedAtEvents[i - 1] + 1)
            << "two entries were listed without an answer between them";
    }
    EXPECT_EQ(listedAtEvents.back(), GetParam().expected.size());
}

INSTANTIATE_TEST_SUITE_P(
    Boards, BuildGroupsTest,
    ::testing::Values(
        GroupCase{"AllDistinct", MakeBoard([](int cell) { return ColourValue(cell * 0x010101); }),
                  SingleCells(1, 64)},
        GroupCase{"OneColour", MakeBoard([](int) { return Green; }), {CellRange(1, 64)}},
        GroupCase{"FirstAndLastAlike",
                  MakeBoard([](int cell) { return cell == 64 ? ColourValue(1) : cell; }),
                  Join({"1,64"}, SingleCells(2, 63))},
        GroupCase{"RedBlueThenGreen",
                  MakeBoard([](int cell) { return cell > 4   ? Green
                                                  : cell % 2 ? Red
                                                             : Blue; }),
                  {"1,3", "2,4", CellRange(5, 64)}},
        // The value an off-screen read gives is a colour like any other.
        GroupCase{"OffScreenColumn",
                  MakeBoard([](int cell) { return cell % 8 == 1 ? OffScreenColour : Red; }),
                  {"1,9,17,25,33,41,49,57",
                   "2,3,4,5,6,7,8,10,11,12,13,14,15,16,18,19,20,21,"
                   "22,23,24,26,27,28,29,30,31,32,34,35,36,37,38,39,"
                   "40,42,43,44,45,46,47,48,50,51,52,53,54,55,56,58,"
                   "59,60,61,62,63,64"}},
        // Values that differ only in the byte no screen colour uses are still different.
        GroupCase{"DifferInTopByteOnly",
                  MakeBoard([](int cell) { return cell <= 32 ? Red : Red | 0x01000000; }),
                  {CellRange(1, 32), CellRange(33, 64)}},
        // Later colours whose first cell is 10 or more must not be mistaken for cell 1's
        // group, which a comparison of text prefixes would do.
        GroupCase{"LeadingNumbersSharePrefixes",
                  MakeBoard([](int cell) { return cell < 10   ? Red
                                                  : cell < 12 ? Green
                                                              : Blue; }),
                  {CellRange(1, 9), "10,11", CellRange(12, 64)}}),
    CaseName);

TEST_F(BotTest, OneColourBoardGivesTheLongestText) {
    BuildGroups(MakeBoard([](int) { return Red; }));
    ASSERT_EQ(Bot.GroupList.size(), 1u);
    EXPECT_EQ(Bot.GroupList[0].size(), 182u);
}

TEST_F(BotTest, RandomBoardsGiveWellFormedGroups) {
    std::mt19937 random(4);
    for (const int palette : {2, 3, 6, 12, 64}) {
        for (int round = 0; round < 20; ++round) {
            std::uniform_int_distribution<int> pick(0, palette - 1);
            const ColourList colours = MakeBoard([&](int) { return ColourValue(pick(random)); });
            Bot.GroupList.clear();
            BuildGroups(colours);
            SCOPED_TRACE("palette " + std::to_string(palette));
            board_test::ExpectWellFormedGroups(Bot.GroupList, colours);
        }
    }
}

struct CellsCase {
    ColourValue colour;
    ColourList colours;
    const char* expected;
};

class CellsOfColourTest : public BotTest, public ::testing::WithParamInterface<CellsCase> {};

TEST_P(CellsOfColourTest, NamesMatchingCellsInOrder) {
    EXPECT_EQ(CellsOfColour(GetParam().colour, GetParam().colours), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Lists, CellsOfColourTest,
                         ::testing::Values(CellsCase{Red, {Red, Green, Red}, "1,3"},
                                           CellsCase{Green, {Red, Green, Red}, "2"},
                                           CellsCase{Blue, {Red, Green, Red}, ""},
                                           CellsCase{Red, {}, ""},
                                           CellsCase{Red, {Blue, Red, Red}, "2,3"}));

struct ListedCase {
    GroupList groups;
    int n;
    bool listed;
};

class IsGroupListedTest : public BotTest, public ::testing::WithParamInterface<ListedCase> {};

TEST_P(IsGroupListedTest, MatchesLeadingNumbersOnly) {
    Bot.GroupList = GetParam().groups;
    EXPECT_EQ(IsGroupListed(GetParam().n), GetParam().listed) << GetParam().n;
    EXPECT_EQ(Bot.GroupList, GetParam().groups);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, IsGroupListedTest,
    ::testing::Values(ListedCase{{}, 1, false}, ListedCase{{"1,3", "2,4", "5,6"}, 1, true},
                      ListedCase{{"1,3", "2,4", "5,6"}, 5, true},
                      ListedCase{{"1,3", "2,4", "5,6"}, 3, false},
                      ListedCase{{"1,3", "2,4", "5,6"}, 6, false}, ListedCase{{"10,11"}, 1, false},
                      ListedCase{{"1", "12,13"}, 12, true}, ListedCase{{"1", "12,13"}, 2, false}));

}  // namespace
