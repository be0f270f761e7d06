// The command line, start event and random games of the removal, the board's shake, the
// sweep and the light band.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options.h"
#include "practice_session_driver.h"
#include "random_game.h"

namespace practice {
namespace {

constexpr std::uint64_t kGames = 200;
constexpr std::uint64_t kMeasuredSeeds[] = {11, 23, 37, 52};

TEST(PracticeMotionOptions, AreOffByDefaultAndReadFromTheCommandLine) {
    const Options plain;
    EXPECT_EQ(plain.removal, RemovalStyle::kFade);
    EXPECT_FALSE(plain.shakeBoard);
    EXPECT_FALSE(plain.lightBand);
    EXPECT_FALSE(plain.idle.sweep);
    const ParsedOptions parsed =
        ParseOptions({"--removal", "shrink", "--shake-board", "--light-band"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.removal, RemovalStyle::kShrink);
    EXPECT_TRUE(parsed.options.shakeBoard);
    EXPECT_TRUE(parsed.options.lightBand);
    EXPECT_EQ(ParseOptions({"--removal", "fade"}).options.removal, RemovalStyle::kFade);
    for (const auto& args :
         {std::vector<std::string>{"--removal"}, std::vector<std::string>{"--removal", "spin"},
          std::vector<std::string>{"--idle", "sweeps"}}) {
        EXPECT_NE(ParseOptions(args).error, "") << args.back();
    }
    EXPECT_EQ(ParseOptions({"--removal", "spin"}).error, "--removal needs fade or shrink");
    EXPECT_TRUE(ParseOptions({"--white-score-text"}).options.whiteScoreText);
    EXPECT_FALSE(ParseOptions({}).options.whiteScoreText);
}

TEST(PracticeMotionOptions, TheStartEventLogsThemBeforeTheLocks) {
    SessionDriver driver;
    driver.Start({});
    EXPECT_EQ(driver.Count(R"("removal":"fade","shake_board":false,"light_band":false,)"
                           R"("white_score_text":false,"locked":)"),
              1);
    Options options;
    options.removal = RemovalStyle::kShrink;
    options.shakeBoard = true;
    options.lightBand = true;
    options.whiteScoreText = true;
    options.idle.sweep = true;
    driver.Start(options);
    EXPECT_EQ(driver.Count(R"("removal":"shrink","shake_board":true,"light_band":true,)"
                           R"("white_score_text":true,"locked":)"),
              1);
    EXPECT_EQ(driver.Count(R"("idle":["sweep"],)"), 1);
}

// What a game drew before these options existed, for a few seeds: their draws come after
// everything else, so every seed still draws the rest of its game as it always did.
struct Drawn {
    std::uint64_t seed;
    TileStyle tiles;
    int tileSize;
    int kinds;
    int special;
    int lone;
    int hintTiles;
    HoverEffect hover;
    bool drift;
    AnimationStyle animation;
    int animationMs;
    std::vector<std::string> idle;
    int hintSeconds;
    std::uint64_t boards;
    int locks;
};

TEST(PracticeMotionOptions, RandomGamesDrawTheRestAsBefore) {
    using enum TileStyle;
    using enum HoverEffect;
    constexpr auto kSteps = AnimationStyle::kSteps;
    constexpr auto kSmooth = AnimationStyle::kSmooth;
    const std::vector<Drawn> drawn = {
        {0,
         kPicture,
         48,
         7,
         0,
         11,
         1,
         kGrow,
         false,
         kSmooth,
         222,
         {"sparkle", "particles", "hint"},
         5,
         3480648557712836240u,
         4},
        {7,
         kGem,
         45,
         3,
         0,
         0,
         2,
         kNone,
         true,
         kSteps,
         392,
         {"sparkle", "hint"},
         4,
         4735242099796630975u,
         0},
        {11,
         kFlat,
         46,
         4,
         0,
         0,
         2,
         kGrow,
         false,
         kSmooth,
         239,
         {"sparkle", "particles", "hint"},
         6,
         418935974268900068u,
         0},
        {23,
         kGem,
         42,
         8,
         1,
         0,
         1,
         kNone,
         true,
         kSteps,
         135,
         {"sparkle", "marks", "particles", "hint"},
         8,
         10236020842900272517u,
         0},
        {37,
         kGem,
         47,
         6,
         0,
         0,
         1,
         kNone,
         true,
         kSteps,
         328,
         {"marks", "particles"},
         8,
         5420337385318731065u,
         0},
        {52,
         kFlat,
         43,
         3,
         2,
         0,
         1,
         kNone,
         false,
         kSteps,
         103,
         {"sparkle", "marks", "particles"},
         6,
         3504302130453942736u,
         0},
    };
    for (const Drawn& d : drawn) {
        SCOPED_TRACE("seed " + std::to_string(d.seed));
        const Options o = RandomGame(d.seed);
        EXPECT_EQ(o.tiles, d.tiles);
        EXPECT_EQ(o.tileSize, d.tileSize);
        EXPECT_EQ(o.kinds, d.kinds);
        EXPECT_EQ(o.special, d.special);
        EXPECT_EQ(o.lonePercent, d.lone);
        EXPECT_EQ(o.hintTiles, d.hintTiles);
        EXPECT_EQ(o.hover, d.hover);
        EXPECT_EQ(o.drift, d.drift);
        EXPECT_EQ(o.animation, d.animation);
        EXPECT_EQ(o.animationMs, d.animationMs);
        EXPECT_EQ(IdleKindNames(o.idle), d.idle);
        EXPECT_EQ(o.hintSeconds, d.hintSeconds);
        EXPECT_EQ(o.seed, d.boards);
        EXPECT_EQ(o.locks, d.locks);
    }
}

TEST(PracticeMotionOptions, RandomGamesDrawEachRarelyAndTheMeasuredOnesNone) {
    int shrinking = 0;
    int shaking = 0;
    int sweeping = 0;
    int banded = 0;
    for (std::uint64_t seed = 0; seed < kGames; ++seed) {
        const Options o = RandomGame(seed);
        shrinking += o.removal == RemovalStyle::kShrink ? 1 : 0;
        shaking += o.shakeBoard ? 1 : 0;
        sweeping += o.idle.sweep ? 1 : 0;
        banded += o.lightBand ? 1 : 0;
    }
    for (const int count : {shrinking, shaking, sweeping, banded}) {
        EXPECT_GT(count, 0);
        EXPECT_LT(count, static_cast<int>(kGames / 6));
    }
    for (const std::uint64_t seed : kMeasuredSeeds) {
        const Options o = RandomGame(seed);
        EXPECT_EQ(o.removal, RemovalStyle::kFade) << "seed " << seed;
        EXPECT_FALSE(o.shakeBoard) << "seed " << seed;
        EXPECT_FALSE(o.idle.sweep) << "seed " << seed;
        EXPECT_FALSE(o.lightBand) << "seed " << seed;
    }
    // Given on the command line, they win over the draw.
    EXPECT_EQ(ParseOptions({"--random-game", "11", "--removal", "shrink"}).options.removal,
              RemovalStyle::kShrink);
}

}  // namespace
}  // namespace practice
