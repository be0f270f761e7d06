#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "animation.h"
#include "board_shake.h"
#include "game.h"
#include "locks.h"
#include "move_stages.h"
#include "practice_session_driver.h"

namespace practice {
namespace {

constexpr std::uint64_t kSeed = 9;
constexpr std::uint64_t kStageMs = 100;
constexpr Frame kFrame = SessionDriver::kFrame;
constexpr int kMostShakePixels = 3;

TEST(PracticeBoardShake, MovesEveryTileByTheSameOffsetEachStepEndingStill) {
    const Board board = Game(kSeed, kDefaultKinds).GetBoard();
    const std::vector<AnimationStage> stages = BoardShakeStages(board, KindColours());
    ASSERT_EQ(stages.size(), kBoardShakeOffsets.size());
    for (size_t i = 0; i < stages.size(); ++i) {
        ASSERT_EQ(stages[i].size(), static_cast<size_t>(kCellCount));
        for (const TileMotion& tile : stages[i]) {
            EXPECT_EQ(tile.from, tile.to) << "every tile at its cell";
            EXPECT_EQ(tile.fromNudge.x, kBoardShakeOffsets[i]);
            EXPECT_EQ(tile.toNudge.x, kBoardShakeOffsets[i]);
            EXPECT_EQ(tile.fromNudge.y, 0) << "sideways only";
        }
    }
    EXPECT_EQ(kBoardShakeOffsets.back(), 0);
    EXPECT_EQ(kBoardShakeMs, 240u);
}

struct ShakeCase {
    const char* name;
    AnimationStyle style;
    int animationMs;
    InputMode input;
    friend void PrintTo(const ShakeCase& c, std::ostream* out) { *out << c.name; }
};

class PracticeBoardShakeSession : public ::testing::TestWithParam<ShakeCase> {};

// How long the move itself animates before the board shakes.
std::uint64_t MoveMs(const ShakeCase& c, const Board& before, const TileSwap& swap,
                     const MoveResult& move) {
    const auto stageMs = static_cast<std::uint64_t>(c.animationMs);
    const std::uint64_t stages = c.style == AnimationStyle::kSmooth
                                     ? SmoothStages(before, swap.first, swap.second, move).size()
                                     : StepStages(move).size();
    return c.animationMs == 0 ? 0 : stages * stageMs;
}

TEST_P(PracticeBoardShakeSession, TheWholeBoardShakesAfterTheMoveAndRestsOnlyAfterIt) {
    const ShakeCase& c = GetParam();
    Options options;
    options.ready = ReadyMode::kNone;
    options.seed = kSeed;
    options.animation = c.style;
    options.animationMs = c.animationMs;
    options.input = c.input;
    options.shakeBoard = true;
    SessionDriver driver;
    driver.Start(options);
    Session& session = driver.Get();
    const TileSwap swap = FreeSwaps(session.GetGame().GetBoard()).front();
    // The same game played alongside tells how long the move animates.
    Game game(kSeed, KindMix{options.kinds, 0, 0});
    ASSERT_EQ(game.GetBoard(), session.GetGame().GetBoard());
    const Board before = game.GetBoard();
    game.Click(swap.first);
    const MoveResult move = game.Click(swap.second).move;
    const std::uint64_t moveMs = SessionDriver::kStartMs + kStageMs;
    driver.Press(swap.first, moveMs);
    driver.Press(swap.second, moveMs);
    ASSERT_TRUE(session.Animating());
    const std::vector<TileSprite> settled =
        BoardTiles(game.GetBoard(), kFrame, {}, KindColours(kSeed));
    const std::uint64_t shakeStart = moveMs + MoveMs(c, before, swap, move);
    const std::string rest = R"("event":"rest","after":"move")";
    // A press while the board shakes is ignored as during any animation.
    const std::uint64_t during = shakeStart + kBoardShakeMs / 2;
    std::set<int> offsets;
    for (std::uint64_t now = moveMs; now < shakeStart + kBoardShakeMs; ++now) {
        session.OnTick(now);
        if (now == during) driver.Press(swap.first, now);
        ASSERT_EQ(driver.Count(rest), 0) << now - moveMs << " ms after the move";
        if (now < shakeStart) continue;
        const std::vector<TileSprite> tiles = session.Tiles(kFrame);
        ASSERT_EQ(tiles.size(), settled.size());
        const int offset = tiles.front().rect.left - settled.front().rect.left;
        for (size_t i = 0; i < tiles.size(); ++i) {
            ASSERT_EQ(tiles[i].rect.left - settled[i].rect.left, offset) << "one offset for all";
            ASSERT_EQ(tiles[i].rect.top, settled[i].rect.top);
            ASSERT_EQ(tiles[i].colour, settled[i].colour);
        }
        EXPECT_LE(std::abs(offset), kMostShakePixels);
        offsets.insert(offset);
    }
    EXPECT_GT(offsets.size(), 2u) << "it moves";
    EXPECT_EQ(offsets.count(0), 1u) << "and passes its place";
    EXPECT_EQ(driver.Count(R"("event":"ignored","reason":"animating")"), 1);
    session.OnTick(shakeStart + kBoardShakeMs);
    EXPECT_EQ(driver.Lines(rest),
              std::vector<std::string>{
                  "{" + rest + ",\"tick\":" + std::to_string(shakeStart + kBoardShakeMs) + "}"});
    EXPECT_EQ(session.Tiles(kFrame), settled);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, PracticeBoardShakeSession,
    ::testing::Values(ShakeCase{"Smooth", AnimationStyle::kSmooth, kStageMs, InputMode::kStrict},
                      ShakeCase{"Steps", AnimationStyle::kSteps, kStageMs, InputMode::kStrict},
                      ShakeCase{"WithoutAnimation", AnimationStyle::kSmooth, 0, InputMode::kStrict},
                      ShakeCase{"EarlyInput", AnimationStyle::kSmooth, kStageMs,
                                InputMode::kEarly}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PracticeBoardShake, AnInvalidMoveDoesNotShake) {
    Options options;
    options.ready = ReadyMode::kNone;
    options.seed = kSeed;
    options.shakeBoard = true;
    SessionDriver driver;
    driver.Start(options);
    const Board& board = driver.Get().GetGame().GetBoard();
    for (int i = 0; i < kCellCount; ++i) {
        const Cell a{i / kBoardSize, i % kBoardSize};
        const Cell b{a.row, a.column + 1};
        if (!InBoard(b) || IsValidSwap(board, a, b)) continue;
        driver.Press(a, SessionDriver::kStartMs);
        driver.Press(b, SessionDriver::kStartMs);
        EXPECT_FALSE(driver.Get().Animating());
        EXPECT_EQ(driver.Count(R"("valid":false)"), 1);
        return;
    }
    FAIL() << "no invalid swap";
}

}  // namespace
}  // namespace practice
