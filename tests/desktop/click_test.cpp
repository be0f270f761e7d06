// One click: three posted messages with the packed point, two pauses, then events.

#include "desktop/click.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "support/bot_fixture.h"

namespace {

constexpr std::uint32_t MouseMove = 0x0200;
constexpr std::uint32_t ButtonDown = 0x0201;
constexpr std::uint32_t ButtonUp = 0x0202;

class ClickTest : public BotTest {
  protected:
    void SetUp() override {
        BotTest::SetUp();
        Bot.gameWindow = fake::AddWindow("game", {0, 0, 800, 600});
    }
};

struct PackCase {
    std::int32_t x;
    std::int32_t y;
    std::intptr_t packed;
};

class ClickPacking : public ClickTest, public ::testing::WithParamInterface<PackCase> {};

TEST_P(ClickPacking, PostsMovePressReleaseAtThePackedPoint) {
    const int eventsBefore = fake::PendingEventsCalls();
    ClickAt(Bot.gameWindow, GetParam().x, GetParam().y);
    const auto posted = fake::PostedMessages();
    ASSERT_EQ(posted.size(), 3u);
    const std::uint32_t messages[] = {MouseMove, ButtonDown, ButtonUp};
    const std::uintptr_t keyFlags[] = {2, 0, 1};
    for (std::size_t i = 0; i < posted.size(); ++i) {
        EXPECT_EQ(posted[i].window, Bot.gameWindow);
        EXPECT_EQ(posted[i].message, messages[i]);
        EXPECT_EQ(posted[i].wParam, keyFlags[i]);
        EXPECT_EQ(posted[i].lParam, GetParam().packed);
    }
    EXPECT_EQ(fake::PendingEventsCalls(), eventsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Points, ClickPacking,
                         ::testing::Values(PackCase{382, 387, 0x0183017E},
                                           PackCase{284, 112, 0x0070011C}, PackCase{0, 0, 0},
                                           // a negative x borrows from the y half
                                           PackCase{-5, 10, 0x0009FFFB},
                                           // only the low 32 bits travel, never sign-extended
                                           PackCase{-1, 0, 0xFFFFFFFF}, PackCase{0, -1, 0xFFFF0000},
                                           PackCase{65535, 65535, 0xFFFFFFFF},
                                           PackCase{1, 65536, 1}));

TEST_F(ClickTest, PausesStayInTheirRanges) {
    constexpr int Clicks = 500;
    for (int i = 0; i < Clicks; ++i) ClickAt(Bot.gameWindow, 10, 20);
    const std::vector<int> sleeps = fake::Sleeps();
    ASSERT_EQ(sleeps.size(), 2u * Clicks);
    for (std::size_t i = 0; i < sleeps.size(); i += 2) {
        EXPECT_GE(sleeps[i], 1);
        EXPECT_LE(sleeps[i], 150);
        EXPECT_GE(sleeps[i + 1], 1);
        EXPECT_LE(sleeps[i + 1], 30);
    }
}

// Clicks on a thread of their own; ThreadSanitizer runs these suites, the only ones with a
// second thread.
class ClickThreadsTest : public ClickTest {};

TEST_F(ClickThreadsTest, EveryFreshThreadWaitsTheSamePauses) {
    const std::vector<int> firstThreeClicks = {42, 18, 35, 11, 120, 5};
    for (int thread = 0; thread < 2; ++thread) {
        fake::Reset();
        Bot.gameWindow = fake::AddWindow("game", {0, 0, 800, 600});
        std::thread([] {
            for (int i = 0; i < 3; ++i) ClickAt(Bot.gameWindow, 100, 100);
        }).join();
        EXPECT_EQ(fake::Sleeps(), firstThreeClicks);
    }
}

TEST_F(ClickTest, ClosedWindowStillPausesAndReturns) {
    fake::CloseWindow(Bot.gameWindow);
    const int eventsBefore = fake::PendingEventsCalls();
    ClickAt(Bot.gameWindow, 382, 387);
    EXPECT_TRUE(fake::PostedMessages().empty());
    EXPECT_EQ(fake::Sleeps().size(), 2u);
    EXPECT_EQ(fake::PendingEventsCalls(), eventsBefore + 1);
}

}  // namespace
