#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "floaters.h"
#include "locks.h"
#include "practice_session_driver.h"

namespace practice {
namespace {

constexpr std::uint64_t kStageMs = 100;
constexpr std::uint64_t kSeed = 12;
constexpr Frame kFrame = SessionDriver::kFrame;
constexpr std::uint64_t kStartMs = SessionDriver::kStartMs;
// Long enough at rest for a few sparks.
constexpr std::uint64_t kRestMs = 3000;

Options FloatingGame(Floaters floaters, int animationMs = kStageMs) {
    Options options;
    options.ready = ReadyMode::kNone;
    options.seed = kSeed;
    options.animationMs = animationMs;
    options.animation = AnimationStyle::kSmooth;
    options.floaters = floaters;
    return options;
}

// The whole number after "key": in the line.
int Field(const std::string& line, const std::string& key) {
    const size_t at = line.find("\"" + key + "\":");
    return at == std::string::npos ? -1 : std::stoi(line.substr(at + key.size() + 3));
}

// Plays the first free swap at nowMs.
void PlayAMove(SessionDriver& driver, std::uint64_t nowMs) {
    const std::vector<TileSwap> swaps = FreeSwaps(driver.Get().GetGame().GetBoard());
    ASSERT_FALSE(swaps.empty());
    driver.Press(swaps.front().first, nowMs);
    driver.Press(swaps.front().second, nowMs);
}

int Points(const FloaterPicture& floaters) {
    int points = 0;
    for (const FloatingText& text : floaters.texts) points += std::stoi(text.label.substr(1));
    return points;
}

TEST(PracticeFloatersSession, ScoreTextsAreYellowOrWhiteAsAsked) {
    for (const bool white : {false, true}) {
        SessionDriver driver;
        Options options = FloatingGame(Floaters::kText, 0);
        options.whiteScoreText = white;
        driver.Start(options);
        const std::uint64_t moveMs = kStartMs + kStageMs;
        PlayAMove(driver, moveMs);
        const FloaterPicture floaters = driver.Get().FloatersAt(kFrame, moveMs);
        ASSERT_FALSE(floaters.texts.empty());
        for (const FloatingText& text : floaters.texts) {
            EXPECT_EQ(text.colour, white ? kWhiteScoreTextColour : kScoreTextColour);
        }
    }
}

TEST(PracticeFloatersSession, WithoutAnimationAMoveShowsAllItsPointsOverTheBoardAtOnce) {
    SessionDriver driver;
    driver.Start(FloatingGame(Floaters::kText, 0));
    const std::uint64_t moveMs = kStartMs + kStageMs;
    PlayAMove(driver, moveMs);
    const std::vector<std::string> moves = driver.Lines(R"("valid":true)");
    ASSERT_EQ(moves.size(), 1u);
    const FloaterPicture floaters = driver.Get().FloatersAt(kFrame, moveMs);
    EXPECT_EQ(static_cast<int>(floaters.texts.size()), Field(moves[0], "cascades"));
    EXPECT_EQ(Points(floaters), Field(moves[0], "cleared") * kPointsPerTile);
    EXPECT_TRUE(floaters.sparks.empty());
    EXPECT_TRUE(driver.Get().FloatersAt(kFrame, moveMs + kScoreTextLifeMs).texts.empty());
}

TEST(PracticeFloatersSession, TextsStartAsTheLinesClearAndRiseOnOverTheSettledBoard) {
    SessionDriver driver;
    driver.Start(FloatingGame(Floaters::kText));
    Session& session = driver.Get();
    EXPECT_EQ(session.NextWakeMs(), std::nullopt) << "nothing floats yet";
    const std::uint64_t moveMs = kStartMs + kStageMs;
    PlayAMove(driver, moveMs);
    ASSERT_TRUE(session.Animating());
    const int cascades = Field(driver.Lines(R"("valid":true)").at(0), "cascades");
    EXPECT_TRUE(session.FloatersAt(kFrame, moveMs).texts.empty()) << "the swap clears nothing";
    EXPECT_EQ(session.FloatersAt(kFrame, moveMs + kStageMs).texts.size(), 1u);
    // The last cascade's text starts at its fade and lives on after the board rests.
    const std::uint64_t lastStart = moveMs + kStageMs * (1 + 2 * (cascades - 1));
    const std::uint64_t lastEnd = lastStart + kScoreTextLifeMs;
    std::uint64_t restMs = moveMs;
    for (; session.Animating(); restMs += kFrameMs) session.OnTick(restMs);
    restMs -= kFrameMs;
    ASSERT_LT(restMs, lastEnd);
    EXPECT_EQ(driver.Count(R"("event":"rest","after":"move")"), 1);
    EXPECT_FALSE(session.FloatersAt(kFrame, restMs).texts.empty()) << "over the board at rest";
    EXPECT_EQ(session.NextWakeMs(), restMs + kFrameMs) << "a frame at a time";
    session.OnTick(lastEnd - 1);
    EXPECT_FALSE(session.FloatersAt(kFrame, lastEnd - 1).texts.empty());
    session.OnTick(lastEnd);
    EXPECT_TRUE(session.FloatersAt(kFrame, lastEnd).texts.empty());
    EXPECT_EQ(session.NextWakeMs(), std::nullopt) << "nothing floats any more";
}

TEST(PracticeFloatersSession, SparksFlyOnlyOverABoardAtRestBornSinceItCameToRest) {
    SessionDriver driver;
    driver.Start(FloatingGame(Floaters::kSparks));
    Session& session = driver.Get();
    EXPECT_EQ(session.NextWakeMs(), kStartMs + kFrameMs);
    int framesWithSparks = 0;
    std::uint64_t now = kStartMs;
    for (; now < kStartMs + kRestMs; now += kFrameMs) {
        session.OnTick(now);
        const FloaterPicture floaters = session.FloatersAt(kFrame, now);
        EXPECT_EQ(floaters.sparks, SparksAt(kSeed, now - kStartMs, 0, kFrame));
        EXPECT_TRUE(floaters.texts.empty());
        framesWithSparks += floaters.sparks.empty() ? 0 : 1;
    }
    EXPECT_GT(framesWithSparks, 0);
    PlayAMove(driver, now);
    for (; session.Animating(); now += kFrameMs) {
        EXPECT_TRUE(session.FloatersAt(kFrame, now).sparks.empty()) << "not while tiles move";
        session.OnTick(now);
    }
    const std::uint64_t restMs = now - kFrameMs;
    for (const std::uint64_t end = now + kRestMs; now < end; now += kFrameMs) {
        session.OnTick(now);
        EXPECT_EQ(session.FloatersAt(kFrame, now).sparks,
                  SparksAt(kSeed, now - kStartMs, restMs - kStartMs, kFrame));
    }
}

TEST(PracticeFloatersSession, NothingFloatsOverTheReadyScreen) {
    SessionDriver driver;
    Options options = FloatingGame(Floaters::kAll);
    options.ready = ReadyMode::kFirst;
    driver.Start(options);
    for (std::uint64_t now = kStartMs; now < kStartMs + kRestMs; now += kFrameMs) {
        driver.Get().OnTick(now);
        const FloaterPicture floaters = driver.Get().FloatersAt(kFrame, now);
        EXPECT_TRUE(floaters.sparks.empty());
        EXPECT_TRUE(floaters.texts.empty());
    }
    EXPECT_EQ(driver.Get().NextWakeMs(), std::nullopt);
}

TEST(PracticeFloatersSession, StartLogsTheFloatersAfterTheSubpixelSwitch) {
    SessionDriver driver;
    driver.Start(FloatingGame(Floaters::kAll));
    EXPECT_EQ(driver.Count(R"("subpixel":false,"floaters":"all","tick":)"), 1);
    driver.Start(FloatingGame(Floaters::kNone));
    EXPECT_EQ(driver.Count(R"("subpixel":false,"floaters":"none","tick":)"), 1);
}

}  // namespace
}  // namespace practice
