#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "click_tick.h"
#include "locks.h"
#include "practice_session_driver.h"

namespace practice {
namespace {

constexpr std::uint64_t kStartMs = SessionDriver::kStartMs;
constexpr std::uint64_t kSeed = 12;
constexpr int kStageMs = 120;

constexpr char kSelect[] = R"("event":"select")";
constexpr char kMove[] = R"("event":"move")";
constexpr char kIgnoredAnimating[] = R"("event":"ignored","reason":"animating")";
constexpr char kReplaced[] = R"("event":"ignored","reason":"replaced")";

// The log's text for a press ignored at tick.
std::string IgnoredText(const char* reason, Cell cell, std::uint64_t tick,
                        const std::string& extra = "") {
    const Point p = ClickPoint(cell);
    return R"({"event":"ignored","reason":")" + std::string(reason) + R"(","x":)" +
           std::to_string(p.x) + R"(,"y":)" + std::to_string(p.y) + extra + R"(,"tick":)" +
           std::to_string(tick) + "}";
}

std::string SelectText(Cell cell, std::optional<Cell> previous, std::uint64_t tick) {
    return R"({"event":"select","cell":)" + CellText(cell) + R"(,"previous":)" +
           (previous ? CellText(*previous) : "null") + R"(,"tick":)" + std::to_string(tick) + "}";
}

// A game of the test seed reading clicks every tickMs, without a ready button.
Options TickingGame(int tickMs, int animationMs = kStageMs) {
    Options options;
    options.ready = ReadyMode::kNone;
    options.seed = kSeed;
    options.clickTickMs = tickMs;
    options.animationMs = animationMs;
    return options;
}

// The first tick at or after ms, ticks falling every tickMs from the start.
std::uint64_t TickFrom(std::uint64_t ms, std::uint64_t tickMs) {
    return kStartMs + (ms - kStartMs + tickMs - 1) / tickMs * tickMs;
}

TEST(PracticeClickTicker, KeepsTheLastClickAndPassesEachTickOnce) {
    constexpr std::uint64_t kPeriod = 100;
    ClickTicker ticker(kPeriod, kStartMs);
    EXPECT_FALSE(ticker.PassDueTick(kStartMs).has_value()) << "the start is no tick";
    EXPECT_EQ(ticker.NextTickMs(), kStartMs + kPeriod);
    EXPECT_FALSE(ticker.Put({{1, 1}, {1, 1}, 5}).has_value());
    const std::optional<WaitingClick> replaced = ticker.Put({{2, 2}, {2, 2}, 6});
    ASSERT_TRUE(replaced.has_value());
    EXPECT_EQ(replaced->cell, (Cell{1, 1}));
    EXPECT_FALSE(ticker.PassDueTick(kStartMs + kPeriod - 1).has_value());
    EXPECT_EQ(ticker.PassDueTick(kStartMs + kPeriod), kStartMs + kPeriod);
    EXPECT_FALSE(ticker.PassDueTick(kStartMs + kPeriod + 1).has_value()) << "once";
    // A late timer passes the ticks it missed at once, landing on the latest.
    EXPECT_EQ(ticker.PassDueTick(kStartMs + 4 * kPeriod + 30), kStartMs + 4 * kPeriod);
    EXPECT_EQ(ticker.NextTickMs(), kStartMs + 5 * kPeriod);
    ASSERT_TRUE(ticker.Waiting());
    EXPECT_EQ(ticker.Take()->cell, (Cell{2, 2}));
    EXPECT_FALSE(ticker.Waiting());
    EXPECT_FALSE(ticker.Take().has_value());
}

struct TickCase {
    const char* name;
    int tickMs;
    std::uint64_t firstMs;   // after the start
    std::uint64_t secondMs;  // after the first press, still within its tick
    friend void PrintTo(const TickCase& c, std::ostream* out) { *out << c.name; }
};

class PracticeClickTickTest : public ::testing::TestWithParam<TickCase> {
  protected:
    TileSwap Start(int animationMs = 0) {
        driver_.Start(TickingGame(GetParam().tickMs, animationMs));
        driver_.ClearLog();
        return FreeSwaps(driver_.Get().GetGame().GetBoard()).front();
    }
    std::uint64_t TickMs() const { return static_cast<std::uint64_t>(GetParam().tickMs); }

    // Runs the window's timer: each wake the session asks for, up to and including untilMs.
    void RunUntil(std::uint64_t untilMs) {
        while (const std::optional<std::uint64_t> wake = driver_.Get().NextWakeMs()) {
            if (*wake > untilMs) break;
            driver_.Get().OnTick(*wake);
        }
    }

    SessionDriver driver_;
};

TEST_P(PracticeClickTickTest, OfTwoPressesWithinOneTickOnlyTheSecondIsPlayed) {
    Start();
    const Cell first{1, 1};
    const Cell second{5, 6};
    const std::uint64_t firstAt = kStartMs + GetParam().firstMs;
    const std::uint64_t secondAt = firstAt + GetParam().secondMs;
    const std::uint64_t tick = TickFrom(firstAt + 1, TickMs());
    ASSERT_LT(secondAt, tick) << "both within one tick";
    driver_.Down(ClickPoint(first), firstAt);
    EXPECT_EQ(driver_.Count(kSelect), 0) << "a press waits for the tick";
    EXPECT_EQ(driver_.Get().NextWakeMs(), tick) << "the window's timer wakes for it";
    driver_.Down(ClickPoint(second), secondAt);
    EXPECT_EQ(driver_.Lines(kReplaced),
              std::vector<std::string>{IgnoredText("replaced", first, secondAt)});
    driver_.Get().OnTick(tick - 1);
    EXPECT_FALSE(driver_.Get().Selection().has_value());
    driver_.Get().OnTick(tick);
    EXPECT_EQ(driver_.Lines(kSelect), std::vector<std::string>{SelectText(second, {}, tick)});
    EXPECT_EQ(driver_.Get().Selection(), second);
    EXPECT_FALSE(driver_.Get().NextWakeMs().has_value()) << "nothing waits any more";
}

TEST_P(PracticeClickTickTest, ASwapStartsAtTheTickAfterTheSecondPressNotBefore) {
    const auto [from, to] = Start();
    const Board before = driver_.Get().GetGame().GetBoard();
    const std::uint64_t firstAt = kStartMs + GetParam().firstMs;
    const std::uint64_t firstTick = TickFrom(firstAt + 1, TickMs());
    driver_.Down(ClickPoint(from), firstAt);
    RunUntil(firstTick);
    ASSERT_EQ(driver_.Get().Selection(), from);
    const std::uint64_t secondAt = firstTick + GetParam().firstMs;
    const std::uint64_t tick = TickFrom(secondAt + 1, TickMs());
    driver_.Down(ClickPoint(to), secondAt);
    RunUntil(tick - 1);
    EXPECT_EQ(driver_.Count(kMove), 0);
    EXPECT_EQ(driver_.Get().GetGame().GetBoard(), before);
    RunUntil(tick);
    const std::vector<std::string> moves = driver_.Lines(kMove);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NE(moves[0].find(R"("valid":true)"), std::string::npos);
    EXPECT_NE(moves[0].find(R"("tick":)" + std::to_string(tick) + "}"), std::string::npos);
}

TEST_P(PracticeClickTickTest, APressIntoAnAnimationIsKeptAndSelectsAtTheFirstTickAfterRest) {
    const auto [from, to] = Start(kStageMs);
    Session& session = driver_.Get();
    const std::uint64_t firstTick = kStartMs + TickMs();
    driver_.Down(ClickPoint(from), kStartMs);
    // Before the timer: the tick due plays the first press, the second waits for the next.
    driver_.Down(ClickPoint(to), firstTick);
    ASSERT_EQ(session.Selection(), from);
    RunUntil(firstTick + TickMs());
    ASSERT_EQ(driver_.Count(kMove), 1);
    ASSERT_TRUE(session.Animating());
    // Two presses into the animation, the window's frames and ticks running between them.
    const Cell kept{7, 0};
    const Cell last{0, 7};
    const std::uint64_t keptAt = session.NextWakeMs().value();
    session.OnTick(keptAt);
    driver_.Down(ClickPoint(kept), keptAt);
    const std::uint64_t lastAt = session.NextWakeMs().value();
    session.OnTick(lastAt);
    ASSERT_TRUE(session.Animating());
    driver_.Down(ClickPoint(last), lastAt);
    EXPECT_EQ(driver_.Lines(kIgnoredAnimating),
              (std::vector<std::string>{IgnoredText("animating", kept, keptAt, R"(,"kept":true)"),
                                        IgnoredText("animating", last, lastAt, R"(,"kept":true)")}))
        << "counted as presses into an animation, as ever";
    EXPECT_EQ(driver_.Lines(kReplaced),
              std::vector<std::string>{IgnoredText("replaced", kept, lastAt)});
    std::uint64_t restMs = lastAt;
    while (session.Animating()) {
        restMs = session.NextWakeMs().value();
        session.OnTick(restMs);
    }
    const std::uint64_t tick = TickFrom(restMs, TickMs());
    if (restMs != tick) {
        EXPECT_EQ(driver_.Count(kSelect), 1) << "only the move's own first press so far";
        EXPECT_EQ(session.NextWakeMs(), tick);
        RunUntil(tick);
    }
    EXPECT_EQ(driver_.Lines(kSelect).back(), SelectText(last, {}, tick));
    EXPECT_EQ(session.Selection(), last);
}

INSTANTIATE_TEST_SUITE_P(Ticks, PracticeClickTickTest,
                         ::testing::Values(TickCase{"shortest", kMinClickTickMs, 3, 15},
                                           TickCase{"typical", 100, 10, 40},
                                           TickCase{"typical_late", 100, 1, 98},
                                           TickCase{"longest", kMaxClickTickMs, 250, 200}),
                         [](const ::testing::TestParamInfo<TickCase>& info) {
                             return info.param.name;
                         });

TEST(PracticeClickTick, ATickPassedWhileTheBoardAnimatedLeavesTheKeptPressForTheNext) {
    constexpr int kTickMs = 100;
    SessionDriver driver;
    driver.Start(TickingGame(kTickMs));
    const TileSwap swap = FreeSwaps(driver.Get().GetGame().GetBoard()).front();
    driver.Down(ClickPoint(swap.first), kStartMs);
    driver.Down(ClickPoint(swap.second), kStartMs + kTickMs);
    driver.Get().OnTick(kStartMs + 2 * kTickMs);
    ASSERT_TRUE(driver.Get().Animating());
    driver.Down(ClickPoint({7, 7}), kStartMs + 2 * kTickMs + 1);
    // The timer comes late, once, well after the animation's end and a tick before it.
    const std::uint64_t late = kStartMs + 2 * kTickMs + 3 * kStageMs + kTickMs / 2;
    const std::uint64_t tick = TickFrom(late, kTickMs);
    ASSERT_LT(tick - kTickMs, late) << "a tick fell while the board still animated";
    driver.Get().OnTick(late);
    EXPECT_FALSE(driver.Get().Animating());
    EXPECT_FALSE(driver.Get().Selection().has_value()) << "that tick met no board at rest";
    driver.Get().OnTick(tick);
    EXPECT_EQ(driver.Lines(kSelect).back(), SelectText({7, 7}, {}, tick));
}

TEST(PracticeClickTick, ThePressWaitingWhenTheRoundEndsGoesWithIt) {
    constexpr int kRoundSeconds = 1;
    constexpr std::uint64_t kRoundMs = kRoundSeconds * 1000;
    constexpr int kTickMs = 300;
    SessionDriver driver;
    Options options = TickingGame(kTickMs);
    options.ready = ReadyMode::kRounds;
    options.roundSeconds = kRoundSeconds;
    driver.Start(options);
    driver.Down({kReadyClickX, kReadyClickY}, kStartMs);
    ASSERT_FALSE(driver.Get().ShowingReady()) << "the ready button takes its press at once";
    const std::uint64_t roundEnd = kStartMs + kRoundMs;
    driver.Down(ClickPoint({3, 3}), roundEnd - 1);  // its tick would come after the round
    driver.Get().OnTick(roundEnd);
    EXPECT_TRUE(driver.Get().ShowingReady());
    const std::vector<std::string>& log = driver.Log();
    ASSERT_GE(log.size(), 3u);
    EXPECT_NE(log[log.size() - 3].find(R"("event":"round_end")"), std::string::npos);
    EXPECT_EQ(log[log.size() - 2], IgnoredText("ready", {3, 3}, roundEnd));
    EXPECT_NE(log.back().find(R"("event":"ready_shown")"), std::string::npos);
    EXPECT_FALSE(driver.Get().NextWakeMs().has_value());
    driver.Get().OnTick(TickFrom(roundEnd, kTickMs));
    EXPECT_EQ(driver.Count(kSelect), 0);
}

}  // namespace
}  // namespace practice
