#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "locks.h"
#include "practice_session_driver.h"

namespace practice {
namespace {

constexpr std::uint64_t kStartMs = SessionDriver::kStartMs;
constexpr Frame kFrame = SessionDriver::kFrame;
constexpr std::uint64_t kSeed = 12;
constexpr int kStageMs = 120;

constexpr char kSelect[] = R"("event":"select")";
constexpr char kMove[] = R"("event":"move")";
constexpr char kRest[] = R"("event":"rest")";
constexpr char kIgnored[] = R"("event":"ignored")";

class PracticeClickReleaseTest : public ::testing::Test {
  protected:
    void Start(ReadyMode ready = ReadyMode::kNone, int animationMs = kStageMs) {
        Options options;
        options.ready = ready;
        options.seed = kSeed;
        options.animationMs = animationMs;
        options.clickOn = ClickOn::kRelease;
        driver_.Start(options);
        driver_.ClearLog();
    }
    void Send(unsigned message, Point p, std::uint64_t nowMs) {
        constexpr int kHighWordShift = 16;
        constexpr std::int64_t kWordMask = 0xFFFF;
        const std::int64_t lParam = ((p.y & kWordMask) << kHighWordShift) | (p.x & kWordMask);
        driver_.Get().OnMouse({message, 0, lParam, 0, MessageSource::kPosted}, kFrame, nowMs);
    }
    void Down(Cell cell, std::uint64_t nowMs) { Send(kLeftButtonDown, ClickPoint(cell), nowMs); }
    void Up(Cell cell, std::uint64_t nowMs) { Send(kLeftButtonUp, ClickPoint(cell), nowMs); }
    // Plays the first valid swap by releases at nowMs.
    void PlayValidSwap(std::uint64_t nowMs) {
        const TileSwap swap = FreeSwaps(driver_.Get().GetGame().GetBoard()).front();
        Up(swap.first, nowMs);
        Up(swap.second, nowMs);
    }
    // Runs the window's frames until the board next rests; returns when it did.
    std::uint64_t RunToRest() {
        const int rests = driver_.Count(kRest);
        std::uint64_t now = 0;
        while (driver_.Count(kRest) == rests) {
            now = driver_.Get().NextWakeMs().value();
            driver_.Get().OnTick(now);
        }
        return now;
    }
    // The index of the first log line holding the fragment at or after `from`.
    size_t Find(const std::string& fragment, size_t from = 0) const {
        const std::vector<std::string>& log = driver_.Log();
        const auto it = std::find_if(
            log.begin() + static_cast<std::ptrdiff_t>(from), log.end(),
            [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
        return static_cast<size_t>(it - log.begin());
    }

    SessionDriver driver_;
};

TEST_F(PracticeClickReleaseTest, APressAloneDoesNothingTheReleaseAtItsOwnPointPlays) {
    Start(ReadyMode::kFirst);
    Send(kLeftButtonDown, {kReadyClickX, kReadyClickY}, kStartMs);
    EXPECT_TRUE(driver_.Get().ShowingReady()) << "the ready button too waits for the release";
    Send(kLeftButtonUp, {kReadyClickX, kReadyClickY}, kStartMs);
    ASSERT_FALSE(driver_.Get().ShowingReady());
    driver_.ClearLog();
    Down({2, 2}, kStartMs + 1);
    EXPECT_EQ(driver_.Log().size(), 1u) << "the press is only logged";
    EXPECT_NE(driver_.Log().back().find(R"("msg":"WM_LBUTTONDOWN")"), std::string::npos);
    EXPECT_FALSE(driver_.Get().Selection().has_value());
    Up({6, 3}, kStartMs + 2);  // dragged away: the release's own point counts
    EXPECT_EQ(driver_.Get().Selection(), (Cell{6, 3}));
    EXPECT_EQ(driver_.Count(kSelect), 1);
    Send(kLeftButtonUp, {1, 1}, kStartMs + 3);
    EXPECT_EQ(driver_.Log().back(), R"({"event":"ignored","reason":"outside","x":1,"y":1,"tick":)" +
                                        std::to_string(kStartMs + 3) + "}")
        << "a release off the board is ignored as a press was";
}

TEST_F(PracticeClickReleaseTest, ReleasesIntoAnAnimationAreQueuedAndPlayedInOrderRightAfterRest) {
    Start();
    PlayValidSwap(kStartMs);
    ASSERT_TRUE(driver_.Get().Animating());
    const std::vector<Cell> queued = {{0, 0}, {7, 7}, {3, 5}};  // no two of them neighbours
    std::uint64_t now = kStartMs;
    for (const Cell cell : queued) {
        driver_.Get().OnTick(++now);
        ASSERT_TRUE(driver_.Get().Animating());
        Down(cell, now);
        Up(cell, now);
        const Point p = ClickPoint(cell);
        EXPECT_EQ(driver_.Log().back(), R"({"event":"ignored","reason":"animating","x":)" +
                                            std::to_string(p.x) + R"(,"y":)" + std::to_string(p.y) +
                                            R"(,"queued":true,"tick":)" + std::to_string(now) +
                                            "}");
    }
    EXPECT_EQ(driver_.Count(R"("reason":"animating")"), 3)
        << "one for each release, none for presses";
    EXPECT_EQ(driver_.Count(kSelect), 1) << "only the move's own first release so far";
    const std::uint64_t rest = RunToRest();
    const size_t restLine = Find(kRest);
    ASSERT_LT(restLine + queued.size(), driver_.Log().size());
    std::optional<Cell> previous;
    for (size_t i = 0; i < queued.size(); ++i) {
        EXPECT_EQ(driver_.Log()[restLine + 1 + i], R"({"event":"select","cell":)" +
                                                       CellText(queued[i]) + R"(,"previous":)" +
                                                       (previous ? CellText(*previous) : "null") +
                                                       R"(,"tick":)" + std::to_string(rest) + "}");
        previous = queued[i];
    }
    EXPECT_EQ(driver_.Get().Selection(), queued.back());
}

TEST_F(PracticeClickReleaseTest, AQueuedReleaseThatStartsAMoveHoldsTheRestUntilItsAnimationEnds) {
    Start();
    PlayValidSwap(kStartMs);
    ASSERT_TRUE(driver_.Get().Animating());
    // The settled board is the game's already: a swap on it, then a press elsewhere.
    const TileSwap next = FreeSwaps(driver_.Get().GetGame().GetBoard()).front();
    Cell after{0, 0};
    while (after == next.first || after == next.second) after.column += 2;
    for (const Cell cell : {next.first, next.second, after}) Up(cell, kStartMs + 1);
    const std::uint64_t firstRest = RunToRest();
    ASSERT_EQ(driver_.Count(kMove), 2) << "the queued swap was played at the rest";
    EXPECT_TRUE(driver_.Get().Animating());
    EXPECT_FALSE(driver_.Get().Selection().has_value()) << "the last release still waits";
    const std::uint64_t secondRest = RunToRest();
    EXPECT_GT(secondRest, firstRest);
    ASSERT_EQ(driver_.Count(kRest), 2);
    EXPECT_EQ(driver_.Log().back(), R"({"event":"select","cell":)" + CellText(after) +
                                        R"(,"previous":null,"tick":)" + std::to_string(secondRest) +
                                        "}");
}

TEST_F(PracticeClickReleaseTest, WithoutAnimationEveryReleasePlaysAtOnce) {
    Start(ReadyMode::kNone, 0);
    PlayValidSwap(kStartMs);
    EXPECT_FALSE(driver_.Get().Animating());
    EXPECT_EQ(driver_.Count(R"("valid":true)"), 1);
    EXPECT_EQ(driver_.Count(kIgnored), 0);
}

}  // namespace
}  // namespace practice
