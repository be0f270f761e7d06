#include "state/bot_state.h"

#include <gtest/gtest.h>

#include "support/bot_fixture.h"

namespace {

class BotStateTest : public BotTest {
  protected:
    // Puts something in every list so that emptying shows.
    void FillLists() {
        Bot.GroupList = {"1,2,3", "4"};
        Bot.XList = {284, 332};
        Bot.TokenList = {"1", "2", "3"};
        Bot.YList = {112, 112};
    }
};

TEST_F(BotStateTest, InitStateLeavesZeroRectangleAndEmptyLists) {
    Bot.WindowRect = {1, 2, 3, 4};
    FillLists();
    InitState();
    EXPECT_EQ(Bot.WindowRect, (WindowRect{0, 0, 0, 0}));
    EXPECT_TRUE(Bot.GroupList.empty());
    EXPECT_TRUE(Bot.XList.empty());
    EXPECT_TRUE(Bot.TokenList.empty());
    EXPECT_TRUE(Bot.YList.empty());
}

struct ResetCase {
    WindowRect rect;
    std::int32_t sampleX;
    std::int32_t sampleY;
};

class ResetCycleTest : public BotStateTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(ResetCycleTest, DerivesSampleOriginAndEmptiesLists) {
    Bot.WindowRect = GetParam().rect;
    FillLists();
    const int eventsBefore = fake::PendingEventsCalls();
    ResetCycle();
    EXPECT_EQ(Bot.sampleX, GetParam().sampleX);
    EXPECT_EQ(Bot.sampleY, GetParam().sampleY);
    EXPECT_TRUE(Bot.GroupList.empty());
    EXPECT_TRUE(Bot.XList.empty());
    EXPECT_TRUE(Bot.TokenList.empty());
    EXPECT_TRUE(Bot.YList.empty());
    EXPECT_EQ(fake::PendingEventsCalls(), eventsBefore + 1);
}

// Cell 1's sample points written out on purpose, apart from the shared geometry, so
// that a wrong constant in the helper shows even if the same slip were made there.
INSTANTIATE_TEST_SUITE_P(Rectangles, ResetCycleTest,
                         ::testing::Values(ResetCase{{0, 0, 800, 600}, 284, 112},
                                           ResetCase{{100, 50, 900, 650}, 384, 162},
                                           ResetCase{{-8, -8, 1032, 776}, 276, 104}));

TEST_F(BotStateTest, ResetCycleKeepsRunFieldsAndScanPosition) {
    Bot.WindowRect = {100, 50, 900, 650};
    Bot.running.store(1);
    Bot.samplesInRow = 0;
    Bot.currentGroup = "20,28";
    Bot.pairFirst = "20";
    Bot.pairSecond = "28";
    Bot.candidateCell = 4;
    ResetCycle();
    ResetCycle();  // twice in a row is the same as once
    EXPECT_EQ(Bot.sampleX, 384);
    EXPECT_EQ(Bot.running.load(), 1);
    EXPECT_EQ(Bot.WindowRect, (WindowRect{100, 50, 900, 650}));
    EXPECT_EQ(Bot.currentGroup, "20,28");
    EXPECT_EQ(Bot.pairFirst, "20");
    EXPECT_EQ(Bot.pairSecond, "28");
    EXPECT_EQ(Bot.candidateCell, 4);
}

TEST_F(BotStateTest, ReleaseStateEmptiesListsAndTexts) {
    FillLists();
    Bot.currentGroup = "1,2";
    Bot.pairFirst = "1";
    Bot.pairSecond = "2";
    ReleaseState();
    EXPECT_TRUE(Bot.GroupList.empty());
    EXPECT_EQ(Bot.GroupList.capacity(), 0u);
    EXPECT_TRUE(Bot.XList.empty());
    EXPECT_TRUE(Bot.TokenList.empty());
    EXPECT_TRUE(Bot.YList.empty());
    EXPECT_TRUE(Bot.currentGroup.empty());
    EXPECT_TRUE(Bot.pairFirst.empty());
    EXPECT_TRUE(Bot.pairSecond.empty());
}

}  // namespace
