#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "locks.h"
#include "practice_session_driver.h"

namespace practice {
namespace {

constexpr std::uint64_t kStartMs = SessionDriver::kStartMs;
constexpr std::uint64_t kSeed = 12;
// Far longer than any wait, by the session's own clock.
constexpr std::uint64_t kLongClockGapMs = 5000;

constexpr char kReselected[] = R"("event":"reselected")";
constexpr char kMove[] = R"("event":"move")";

struct SecondClickCase {
    const char* name;
    int waitMs;               // --second-click-ms
    std::uint32_t firstTime;  // the selecting press's time stamp
    std::uint32_t gapMs;      // from it to the press on the neighbour
    bool swaps;
    friend void PrintTo(const SecondClickCase& c, std::ostream* out) { *out << c.name; }
};

class PracticeSecondClickTest : public ::testing::TestWithParam<SecondClickCase> {
  protected:
    TileSwap Start(int waitMs) {
        Options options;
        options.ready = ReadyMode::kNone;
        options.seed = kSeed;
        options.secondClickMs = waitMs;
        driver_.Start(options);
        driver_.ClearLog();
        return FreeSwaps(driver_.Get().GetGame().GetBoard()).front();
    }

    SessionDriver driver_;
};

TEST_P(PracticeSecondClickTest, ANeighbourSwapsOnlyOnceTheWaitIsOver) {
    const SecondClickCase& c = GetParam();
    const auto [from, to] = Start(c.waitMs);
    const Board before = driver_.Get().GetGame().GetBoard();
    // The session's clock says the opposite of the presses' own time stamps, which count.
    const std::uint64_t secondMs = kStartMs + (c.swaps ? 0 : kLongClockGapMs);
    driver_.Press(from, kStartMs, c.firstTime);
    driver_.Press(to, secondMs, c.firstTime + c.gapMs);
    if (c.swaps) {
        EXPECT_EQ(driver_.Count(kMove), 1);
        EXPECT_EQ(driver_.Count(R"("valid":true)"), 1);
        EXPECT_EQ(driver_.Count(kReselected), 0);
        EXPECT_NE(driver_.Get().GetGame().GetBoard(), before);
        return;
    }
    EXPECT_EQ(driver_.Count(kMove), 0);
    EXPECT_EQ(driver_.Lines(kReselected),
              std::vector<std::string>{R"({"event":"reselected","cell":)" + CellText(to) +
                                       R"(,"previous":)" + CellText(from) + R"(,"since_ms":)" +
                                       std::to_string(c.gapMs) + R"(,"tick":)" +
                                       std::to_string(secondMs) + "}"});
    EXPECT_EQ(driver_.Get().Selection(), to);
    EXPECT_EQ(driver_.Get().GetGame().GetBoard(), before);
    EXPECT_EQ(driver_.Get().Moves(), 0);
}

constexpr std::uint32_t kWrapsSoon = 0xFFFFFFF0;
INSTANTIATE_TEST_SUITE_P(
    Waits, PracticeSecondClickTest,
    ::testing::Values(SecondClickCase{"off_at_once", 0, 100, 0, true},
                      SecondClickCase{"one_ms_short", 150, 100, 149, false},
                      SecondClickCase{"at_once", 150, 100, 0, false},
                      SecondClickCase{"just_in_time", 150, 100, 150, true},
                      SecondClickCase{"long_after", 150, 100, 4000, true},
                      SecondClickCase{"longest_wait_short", kMaxSecondClickMs, 100, 499, false},
                      SecondClickCase{"short_across_the_wrap", 150, kWrapsSoon, 40, false},
                      SecondClickCase{"in_time_across_the_wrap", 150, kWrapsSoon, 150, true}),
    [](const ::testing::TestParamInfo<SecondClickCase>& info) { return info.param.name; });

class PracticeSecondClickRulesTest : public PracticeSecondClickTest {};

TEST_F(PracticeSecondClickRulesTest, TheWaitCountsFromTheLastPressThatSelected) {
    constexpr int kWaitMs = 200;
    const auto [from, to] = Start(kWaitMs);
    driver_.Press(from, kStartMs, 0);
    driver_.Press(to, kStartMs, 100);  // too soon: `to` is selected now
    ASSERT_EQ(driver_.Count(kReselected), 1);
    driver_.Press(from, kStartMs, 250);  // a neighbour of `to`, 150 ms after selecting it
    EXPECT_EQ(driver_.Count(kReselected), 2);
    EXPECT_EQ(driver_.Get().Selection(), from);
    driver_.Press(to, kStartMs, 250 + kWaitMs);
    EXPECT_EQ(driver_.Count(kMove), 1);
    EXPECT_EQ(driver_.Count(R"("valid":true)"), 1);
}

TEST_F(PracticeSecondClickRulesTest, PressesOffTheSelectionsNeighboursSelectAsAlways) {
    constexpr int kWaitMs = 200;
    Start(kWaitMs);
    driver_.Press({0, 0}, kStartMs, 0);
    driver_.Press({0, 0}, kStartMs, 1);  // the selected tile itself
    driver_.Press({5, 5}, kStartMs, 2);  // far away
    EXPECT_EQ(driver_.Count(R"("event":"select")"), 3);
    EXPECT_EQ(driver_.Count(kReselected), 0);
    EXPECT_EQ(driver_.Get().Selection(), (Cell{5, 5}));
}

}  // namespace
}  // namespace practice
