#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "locks.h"
#include "options.h"
#include "practice_session_driver.h"
#include "random_game.h"
#include "session.h"

namespace practice {
namespace {

constexpr std::uint64_t kGames = 200;

Options Parsed(const std::vector<std::string>& args) {
    const ParsedOptions parsed = ParseOptions(args);
    EXPECT_EQ(parsed.error, "");
    return parsed.options;
}

TEST(PracticeRandomGame, TheSameSeedDrawsTheSameGame) {
    for (std::uint64_t seed = 0; seed < kGames; seed += 17) {
        const std::string text = std::to_string(seed);
        EXPECT_EQ(StartLine(Parsed({"--random-game", text})),
                  StartLine(Parsed({"--random-game", text})));
        EXPECT_EQ(StartLine(Parsed({"--random-game", text})), StartLine(RandomGame(seed)));
    }
    EXPECT_NE(StartLine(RandomGame(1)), StartLine(RandomGame(2)));
}

TEST(PracticeRandomGame, DrawsEveryChoiceWithinItsRange) {
    std::set<TileStyle> styles;
    std::set<int> sizes, kinds, specials, hintTiles, stageMs, hintSeconds;
    std::set<HoverEffect> hovers;
    std::set<AnimationStyle> animations;
    std::set<std::vector<std::string>> idles;
    std::set<std::uint64_t> seeds;
    int lone = 0;
    int mostlyLone = 0;
    int drift = 0;
    std::set<int> locks, secondClickMs;
    int locking = 0;
    int waiting = 0;
    int fadingTiles = 0;
    int subpixel = 0;
    std::set<Floaters> floaters;
    int floating = 0;
    for (std::uint64_t seed = 0; seed < kGames; ++seed) {
        const Options o = RandomGame(seed);
        EXPECT_EQ(o.randomGame, seed);
        ASSERT_TRUE(o.seed.has_value()) << "the boards' seed is drawn too";
        seeds.insert(*o.seed);
        styles.insert(o.tiles);
        sizes.insert(o.tileSize);
        kinds.insert(o.kinds);
        specials.insert(o.special);
        hintTiles.insert(o.hintTiles);
        hovers.insert(o.hover);
        animations.insert(o.animation);
        stageMs.insert(o.animationMs);
        hintSeconds.insert(o.hintSeconds);
        idles.insert(IdleKindNames(o.idle));
        EXPECT_GE(o.tileSize, kMinTileSize);
        EXPECT_LE(o.tileSize, kMaxTileSize);
        EXPECT_GE(o.kinds, kMinKinds);
        EXPECT_LE(o.kinds, kMaxKinds);
        EXPECT_LE(o.special, kMaxSpecialKinds);
        EXPECT_GE(o.lonePercent, 0);
        EXPECT_LE(o.lonePercent, kMaxLonePercent);
        EXPECT_GE(o.animationMs, 60);
        EXPECT_LE(o.animationMs, 400);
        EXPECT_GE(o.hintSeconds, 1);
        EXPECT_GE(o.locks, 0);
        EXPECT_LE(o.locks, kMaxLocks);
        EXPECT_TRUE(o.secondClickMs == 0 || (o.secondClickMs >= 60 && o.secondClickMs <= 250))
            << o.secondClickMs;
        locks.insert(o.locks);
        secondClickMs.insert(o.secondClickMs);
        locking += o.locks > 0 ? 1 : 0;
        waiting += o.secondClickMs > 0 ? 1 : 0;
        fadingTiles += o.fade == FadeStyle::kTiles ? 1 : 0;
        subpixel += o.subpixel ? 1 : 0;
        floaters.insert(o.floaters);
        floating += o.floaters != Floaters::kNone ? 1 : 0;
        lone += o.lonePercent > 0 ? 1 : 0;
        mostlyLone += o.lonePercent >= 50 ? 1 : 0;
        drift += o.drift ? 1 : 0;
        // What it does not draw keeps its default.
        EXPECT_EQ(o.ready, ReadyMode::kFirst);
        EXPECT_EQ(o.input, InputMode::kStrict);
        EXPECT_EQ(o.logPath, "");
    }
    EXPECT_EQ(styles.size(), 3u);
    EXPECT_EQ(sizes.size(), static_cast<size_t>(kMaxTileSize - kMinTileSize + 1));
    EXPECT_EQ(kinds.size(), static_cast<size_t>(kMaxKinds - kMinKinds + 1));
    EXPECT_EQ(specials.size(), 3u);
    EXPECT_EQ(hintTiles.size(), 2u);
    EXPECT_EQ(hovers.size(), 4u);
    EXPECT_EQ(animations.size(), 2u);
    EXPECT_GT(stageMs.size(), kGames / 2);
    EXPECT_GT(hintSeconds.size(), 3u);
    EXPECT_GT(idles.size(), 10u);
    EXPECT_EQ(seeds.size(), kGames);
    EXPECT_GT(lone, 0);
    EXPECT_LT(lone, static_cast<int>(kGames / 2)) << "most games have no lone tiles";
    EXPECT_GT(mostlyLone, 0) << "some are mostly lone tiles";
    EXPECT_GT(drift, 0);
    EXPECT_LT(drift, static_cast<int>(kGames));
    // Locks and a slow second click are rare, so the family stays mostly as it was.
    EXPECT_EQ(locks.size(), static_cast<size_t>(kMaxLocks + 1));
    EXPECT_GT(secondClickMs.size(), 5u);
    EXPECT_GT(locking, 0);
    EXPECT_LT(locking, static_cast<int>(kGames / 6));
    EXPECT_GT(waiting, 0);
    EXPECT_LT(waiting, static_cast<int>(kGames / 6));
    // So is a fade tile by tile.
    EXPECT_GT(fadingTiles, 0);
    EXPECT_LT(fadingTiles, static_cast<int>(kGames / 6));
    // And sub-pixel pictures and floaters, each of the three kinds in some game.
    EXPECT_GT(subpixel, 0);
    EXPECT_LT(subpixel, static_cast<int>(kGames / 6));
    EXPECT_EQ(floaters.size(), 4u);
    EXPECT_LT(floating, static_cast<int>(kGames / 6));
}

// The games the end-to-end tests and the benchmarks measure the helper on keep the rules
// their figures were taken with.
TEST(PracticeRandomGame, TheMeasuredGamesLockNothingAndTakeTheSecondClickAtOnce) {
    for (const std::uint64_t seed : {11u, 23u, 37u, 52u}) {
        const Options o = RandomGame(seed);
        EXPECT_EQ(o.locks, 0) << "seed " << seed;
        EXPECT_EQ(o.secondClickMs, 0) << "seed " << seed;
    }
}

TEST(PracticeRandomGame, TheMeasuredGamesFadeTheirClearedTilesTogether) {
    for (const std::uint64_t seed : {11u, 23u, 37u, 52u}) {
        EXPECT_EQ(RandomGame(seed).fade, FadeStyle::kTogether) << "seed " << seed;
    }
}

TEST(PracticeRandomGame, TheMeasuredGamesDrawPlainPicturesWithNothingFloatingOverThem) {
    for (const std::uint64_t seed : {11u, 23u, 37u, 52u}) {
        EXPECT_FALSE(RandomGame(seed).subpixel) << "seed " << seed;
        EXPECT_EQ(RandomGame(seed).floaters, Floaters::kNone) << "seed " << seed;
    }
}

TEST(PracticeRandomGame, OptionsGivenOverrideTheDrawnOnesWhereverTheyStand) {
    constexpr std::uint64_t kSeed = 7;
    const Options drawn = RandomGame(kSeed);
    for (const auto& args : {std::vector<std::string>{"--random-game", "7", "--tiles", "flat",
                                                      "--kinds", "4", "--seed", "99"},
                             std::vector<std::string>{"--tiles", "flat", "--kinds", "4", "--seed",
                                                      "99", "--random-game", "7"}}) {
        const Options o = Parsed(args);
        EXPECT_EQ(o.tiles, TileStyle::kFlat);
        EXPECT_EQ(o.kinds, 4);
        EXPECT_EQ(o.seed, 99u);
        EXPECT_EQ(o.randomGame, kSeed);
        EXPECT_EQ(o.tileSize, drawn.tileSize) << "the rest is as drawn";
        EXPECT_EQ(o.lonePercent, drawn.lonePercent);
        EXPECT_EQ(o.hover, drawn.hover);
        EXPECT_EQ(o.animationMs, drawn.animationMs);
        EXPECT_EQ(o.idle, drawn.idle);
    }
    const Options seeded = Parsed({"--random-game", "7"});
    EXPECT_EQ(seeded.seed, drawn.seed) << "without --seed the boards' seed is drawn";
    const Options plain = Parsed({"--random-game", "7", "--idle", "none", "--hover", "none"});
    EXPECT_FALSE(plain.idle.Any());
    EXPECT_EQ(plain.hover, HoverEffect::kNone);
}

TEST(PracticeRandomGame, TheStartEventLogsTheDrawnGame) {
    const Options o = Parsed({"--random-game", "12"});
    const std::string start = StartLine(o);
    const auto has = [&](const std::string& field) {
        return start.find(field) != std::string::npos;
    };
    EXPECT_TRUE(has(R"("random_game":12,)"));
    EXPECT_TRUE(has(R"("seed":)" + std::to_string(*o.seed) + ","));
    EXPECT_TRUE(has(R"("tiles":")" + std::string(TileStyleName(o.tiles)) + R"(",)"));
    EXPECT_TRUE(has(R"("tile_size":)" + std::to_string(o.tileSize) + ","));
    EXPECT_TRUE(has(R"("kinds":)" + std::to_string(o.kinds) + ","));
    EXPECT_TRUE(has(R"("special":)" + std::to_string(o.special) + ","));
    EXPECT_TRUE(has(R"("lone":)" + std::to_string(o.lonePercent) + ","));
    EXPECT_TRUE(has(R"("hint_tiles":)" + std::to_string(o.hintTiles) + ","));
    EXPECT_TRUE(has(R"("hover":")" + std::string(HoverEffectName(o.hover)) + R"(",)"));
    EXPECT_TRUE(has(R"("drift":)" + std::string(o.drift ? "true" : "false") + ","));
    EXPECT_TRUE(has(R"("animation_ms":)" + std::to_string(o.animationMs) + ","));
    EXPECT_TRUE(has(R"("animation":")" + std::string(AnimationStyleName(o.animation)) + R"(",)"));
    EXPECT_TRUE(has(R"("hint_seconds":)" + std::to_string(o.hintSeconds) + ","));
    EXPECT_TRUE(has(R"("input":"strict",)"));
    EXPECT_NE(StartLine(Parsed({})).find(R"("random_game":null)"), std::string::npos);
    for (std::uint64_t seed = 0; seed < kGames; ++seed) {
        const Options drawn = RandomGame(seed);
        EXPECT_NE(
            StartLine(drawn).find(R"("locked":)" + std::to_string(drawn.locks) +
                                  R"(,"second_click_ms":)" + std::to_string(drawn.secondClickMs) +
                                  R"(,"fade":")" + FadeStyleName(drawn.fade) + R"(","subpixel":)" +
                                  (drawn.subpixel ? "true" : "false") + R"(,"floaters":")" +
                                  FloatersName(drawn.floaters) + R"(","tick":)"),
            std::string::npos)
            << "seed " << seed;
    }
}

}  // namespace
}  // namespace practice
