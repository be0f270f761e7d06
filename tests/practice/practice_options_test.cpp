#include <gtest/gtest.h>

#include "options.h"

namespace practice {
namespace {

TEST(PracticeOptions, DefaultsWithoutArguments) {
    const ParsedOptions parsed = ParseOptions({});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.x, 200);
    EXPECT_EQ(parsed.options.y, 100);
    EXPECT_FALSE(parsed.options.minimised);
    EXPECT_EQ(parsed.options.kinds, kDefaultKinds);
    EXPECT_FALSE(parsed.options.seed.has_value());
    EXPECT_EQ(parsed.options.ready, ReadyMode::kFirst);
    EXPECT_EQ(parsed.options.logPath, "");
    EXPECT_EQ(parsed.options.animationMs, 0);
    EXPECT_EQ(parsed.options.animation, AnimationStyle::kSteps);
    EXPECT_FALSE(parsed.options.dpiAware);
    EXPECT_EQ(parsed.options.idle, IdleKinds{});
    EXPECT_FALSE(parsed.options.idle.Any());
    EXPECT_EQ(parsed.options.hintSeconds, 3);
}

TEST(PracticeOptions, TheGameFamilysDefaultsAreTodaysGameWithStrictInput) {
    const Options o = ParseOptions({}).options;
    EXPECT_EQ(o.tiles, TileStyle::kGem);
    EXPECT_EQ(o.tileSize, 44);
    EXPECT_EQ(o.special, 0);
    EXPECT_EQ(o.lonePercent, 0);
    EXPECT_EQ(o.hintTiles, 1);
    EXPECT_EQ(o.hover, HoverEffect::kNone);
    EXPECT_FALSE(o.drift);
    EXPECT_EQ(o.input, InputMode::kStrict);
    EXPECT_EQ(o.locks, 0);
    EXPECT_EQ(o.secondClickMs, 0);
    EXPECT_EQ(o.fade, FadeStyle::kTogether);
    EXPECT_FALSE(o.subpixel);
    EXPECT_EQ(o.floaters, Floaters::kNone);
    EXPECT_FALSE(o.randomGame.has_value());
}

// One option and what it should leave in the options.
struct GoodCase {
    std::vector<std::string> args;
    bool (*holds)(const Options&);
};

class PracticeGoodOptionTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(PracticeGoodOptionTest, IsRead) {
    const ParsedOptions parsed = ParseOptions(GetParam().args);
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(GetParam().holds(parsed.options));
}

using O = const Options&;
INSTANTIATE_TEST_SUITE_P(
    PracticeGameFamilyOptions, PracticeGoodOptionTest,
    ::testing::Values(
        GoodCase{{"--tiles", "gem"}, [](O o) { return o.tiles == TileStyle::kGem; }},
        GoodCase{{"--tiles", "flat"}, [](O o) { return o.tiles == TileStyle::kFlat; }},
        GoodCase{{"--tiles", "picture"}, [](O o) { return o.tiles == TileStyle::kPicture; }},
        GoodCase{{"--tile-size", "40"}, [](O o) { return o.tileSize == 40; }},
        GoodCase{{"--tile-size", "44"}, [](O o) { return o.tileSize == 44; }},
        GoodCase{{"--tile-size", "45"}, [](O o) { return o.tileSize == 45; }},
        GoodCase{{"--tile-size", "48"}, [](O o) { return o.tileSize == 48; }},
        GoodCase{{"--tiles", "gem", "--tile-size", "40"},
                 [](O o) { return o.tiles == TileStyle::kGem && o.tileSize == 40; }},
        GoodCase{{"--special", "0"}, [](O o) { return o.special == 0; }},
        GoodCase{{"--special", "2"}, [](O o) { return o.special == 2; }},
        GoodCase{{"--lone", "0"}, [](O o) { return o.lonePercent == 0; }},
        GoodCase{{"--lone", "35"}, [](O o) { return o.lonePercent == 35; }},
        GoodCase{{"--lone", "90"}, [](O o) { return o.lonePercent == 90; }},
        GoodCase{{"--hint-tiles", "1"}, [](O o) { return o.hintTiles == 1; }},
        GoodCase{{"--hint-tiles", "2"}, [](O o) { return o.hintTiles == 2; }},
        GoodCase{{"--hover", "none"}, [](O o) { return o.hover == HoverEffect::kNone; }},
        GoodCase{{"--hover", "frame"}, [](O o) { return o.hover == HoverEffect::kFrame; }},
        GoodCase{{"--hover", "glow"}, [](O o) { return o.hover == HoverEffect::kGlow; }},
        GoodCase{{"--hover", "grow"}, [](O o) { return o.hover == HoverEffect::kGrow; }},
        GoodCase{{"--drift"}, [](O o) { return o.drift; }},
        GoodCase{{"--input", "strict"}, [](O o) { return o.input == InputMode::kStrict; }},
        GoodCase{{"--input", "early"}, [](O o) { return o.input == InputMode::kEarly; }},
        GoodCase{{"--locked", "0"}, [](O o) { return o.locks == 0; }},
        GoodCase{{"--locked", "3"}, [](O o) { return o.locks == 3; }},
        GoodCase{{"--locked", "6"}, [](O o) { return o.locks == 6; }},
        GoodCase{{"--second-click-ms", "0"}, [](O o) { return o.secondClickMs == 0; }},
        GoodCase{{"--second-click-ms", "120"}, [](O o) { return o.secondClickMs == 120; }},
        GoodCase{{"--second-click-ms", "500"}, [](O o) { return o.secondClickMs == 500; }},
        GoodCase{{"--fade", "together"}, [](O o) { return o.fade == FadeStyle::kTogether; }},
        GoodCase{{"--fade", "tiles"}, [](O o) { return o.fade == FadeStyle::kTiles; }},
        GoodCase{{"--fade", "tiles", "--fade", "together"},
                 [](O o) { return o.fade == FadeStyle::kTogether; }},
        GoodCase{{"--random-game", "2", "--fade", "together"},
                 [](O o) { return o.fade == FadeStyle::kTogether && o.randomGame == 2u; }},
        GoodCase{{"--locked", "2", "--random-game", "11", "--second-click-ms", "90"},
                 [](O o) { return o.locks == 2 && o.secondClickMs == 90 && o.randomGame == 11u; }},
        GoodCase{{"--subpixel"}, [](O o) { return o.subpixel; }},
        GoodCase{{"--hang-for", "1"},
                 [](O o) { return o.hangSeconds == 1 && o.blackSeconds == 0; }},
        GoodCase{{"--black-for", "600"},
                 [](O o) { return o.blackSeconds == 600 && o.hangSeconds == 0; }},
        GoodCase{{"--subpixel", "--subpixel"}, [](O o) { return o.subpixel; }},
        GoodCase{{"--floaters", "none"}, [](O o) { return o.floaters == Floaters::kNone; }},
        GoodCase{{"--floaters", "text"}, [](O o) { return o.floaters == Floaters::kText; }},
        GoodCase{{"--floaters", "sparks"}, [](O o) { return o.floaters == Floaters::kSparks; }},
        GoodCase{{"--floaters", "all"}, [](O o) { return o.floaters == Floaters::kAll; }},
        GoodCase{{"--floaters", "text", "--floaters", "sparks"},
                 [](O o) { return o.floaters == Floaters::kSparks; }},
        GoodCase{{"--floaters", "all", "--random-game", "4", "--subpixel"},
                 [](O o) { return o.floaters == Floaters::kAll && o.subpixel; }},
        GoodCase{{"--random-game", "0"}, [](O o) { return o.randomGame == 0u; }},
        GoodCase{{"--random-game", "18446744073709551615"},
                 [](O o) { return o.randomGame == UINT64_MAX; }}));

TEST(PracticeOptions, NamesEveryChoiceAsItIsWritten) {
    EXPECT_STREQ(TileStyleName(TileStyle::kGem), "gem");
    EXPECT_STREQ(TileStyleName(TileStyle::kFlat), "flat");
    EXPECT_STREQ(TileStyleName(TileStyle::kPicture), "picture");
    EXPECT_STREQ(HoverEffectName(HoverEffect::kNone), "none");
    EXPECT_STREQ(HoverEffectName(HoverEffect::kFrame), "frame");
    EXPECT_STREQ(HoverEffectName(HoverEffect::kGlow), "glow");
    EXPECT_STREQ(HoverEffectName(HoverEffect::kGrow), "grow");
    EXPECT_STREQ(InputModeName(InputMode::kStrict), "strict");
    EXPECT_STREQ(InputModeName(InputMode::kEarly), "early");
    EXPECT_STREQ(ReadyModeName(ReadyMode::kRounds), "rounds");
    EXPECT_STREQ(AnimationStyleName(AnimationStyle::kSmooth), "smooth");
    EXPECT_STREQ(FadeStyleName(FadeStyle::kTogether), "together");
    EXPECT_STREQ(FadeStyleName(FadeStyle::kTiles), "tiles");
    EXPECT_STREQ(FloatersName(Floaters::kNone), "none");
    EXPECT_STREQ(FloatersName(Floaters::kText), "text");
    EXPECT_STREQ(FloatersName(Floaters::kSparks), "sparks");
    EXPECT_STREQ(FloatersName(Floaters::kAll), "all");
}

struct FloatersCase {
    Floaters floaters;
    bool texts;
    bool sparks;
};

class PracticeFloatersOptionTest : public ::testing::TestWithParam<FloatersCase> {};

TEST_P(PracticeFloatersOptionTest, SaysWhichFloatersShow) {
    EXPECT_EQ(ShowsScoreTexts(GetParam().floaters), GetParam().texts);
    EXPECT_EQ(ShowsSparks(GetParam().floaters), GetParam().sparks);
}

INSTANTIATE_TEST_SUITE_P(PracticeFloaters, PracticeFloatersOptionTest,
                         ::testing::Values(FloatersCase{Floaters::kNone, false, false},
                                           FloatersCase{Floaters::kText, true, false},
                                           FloatersCase{Floaters::kSparks, false, true},
                                           FloatersCase{Floaters::kAll, true, true}));

TEST(PracticeOptions, ReadsEveryOption) {
    const ParsedOptions parsed = ParseOptions(
        {"--at", "-5", "40", "--minimised", "--kinds", "3", "--seed", "18446744073709551615",
         "--animation-ms", "120", "--animation", "smooth", "--log", "Z:\\tmp\\日志.jsonl",
         "--ready", "rounds", "--round-seconds", "30"});
    ASSERT_EQ(parsed.error, "");
    const Options& o = parsed.options;
    EXPECT_EQ(o.x, -5);
    EXPECT_EQ(o.y, 40);
    EXPECT_TRUE(o.minimised);
    EXPECT_EQ(o.kinds, 3);
    EXPECT_EQ(o.seed, UINT64_MAX);
    EXPECT_EQ(o.animationMs, 120);
    EXPECT_EQ(o.animation, AnimationStyle::kSmooth);
    EXPECT_EQ(o.logPath, "Z:\\tmp\\日志.jsonl");
    EXPECT_EQ(o.ready, ReadyMode::kRounds);
    EXPECT_EQ(o.roundSeconds, 30);
}

TEST(PracticeOptions, TheUsageNamesTheLocksTheSecondClickWaitAndTheFade) {
    const std::string usage = kUsage;
    EXPECT_NE(usage.find("[--locked N]"), std::string::npos);
    EXPECT_NE(usage.find("[--second-click-ms N]"), std::string::npos);
    EXPECT_NE(usage.find("[--fade together|tiles]"), std::string::npos);
}

TEST(PracticeOptions, TheUsageNamesTheSubpixelPicturesAndTheFloaters) {
    const std::string usage = kUsage;
    EXPECT_NE(usage.find("[--subpixel]"), std::string::npos);
    EXPECT_NE(usage.find("[--floaters none|text|sparks|all]"), std::string::npos);
    EXPECT_NE(usage.find("[--hang-for N] [--black-for N]"), std::string::npos);
}

TEST(PracticeOptions, DpiAwareIsAFlag) {
    const ParsedOptions parsed = ParseOptions({"--dpi-aware", "--ready", "none"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.dpiAware);
    EXPECT_EQ(parsed.options.ready, ReadyMode::kNone);
    EXPECT_NE(ParseOptions({"--dpi-aware", "yes"}).error, "");
}

struct IdleCase {
    const char* text;
    IdleKinds kinds;
    std::vector<std::string> names;  // as logged
};

class PracticeIdleOptionTest : public ::testing::TestWithParam<IdleCase> {};

TEST_P(PracticeIdleOptionTest, ReadsTheKindsAndNamesThemInOrder) {
    const ParsedOptions parsed = ParseOptions({"--idle", GetParam().text});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.idle, GetParam().kinds);
    EXPECT_EQ(IdleKindNames(parsed.options.idle), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(
    PracticeIdleKinds, PracticeIdleOptionTest,
    ::testing::Values(IdleCase{"none", {}, {}},
                      IdleCase{"all",
                               {true, true, true, true, true},
                               {"glint", "sparkle", "marks", "particles", "hint"}},
                      IdleCase{"glint", {.glint = true}, {"glint"}},
                      IdleCase{"sparkle", {.sparkle = true}, {"sparkle"}},
                      IdleCase{"marks", {.marks = true}, {"marks"}},
                      IdleCase{"particles", {.particles = true}, {"particles"}},
                      IdleCase{"hint", {.hint = true}, {"hint"}},
                      IdleCase{"hint,glint", {.glint = true, .hint = true}, {"glint", "hint"}},
                      IdleCase{"marks,particles,marks",
                               {.marks = true, .particles = true},
                               {"marks", "particles"}},
                      IdleCase{"particles,hint,sparkle,glint,marks",
                               {true, true, true, true, true},
                               {"glint", "sparkle", "marks", "particles", "hint"}}));

TEST(PracticeOptions, ReadsTheHintWait) {
    EXPECT_EQ(ParseOptions({"--hint-seconds", "1"}).options.hintSeconds, 1);
    EXPECT_EQ(ParseOptions({"--hint-seconds", "3600"}).options.hintSeconds, 3600);
    const ParsedOptions parsed = ParseOptions({"--idle", "hint", "--hint-seconds", "10"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.options.idle.hint);
    EXPECT_EQ(parsed.options.hintSeconds, 10);
}

class PracticeOptionsErrorTest : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(PracticeOptionsErrorTest, IsRefused) { EXPECT_NE(ParseOptions(GetParam()).error, ""); }

INSTANTIATE_TEST_SUITE_P(PracticeBadCommandLines, PracticeOptionsErrorTest,
                         ::testing::Values(std::vector<std::string>{"--kinds", "2"},
                                           std::vector<std::string>{"--kinds", "9"},
                                           std::vector<std::string>{"--kinds"},
                                           std::vector<std::string>{"--at", "10"},
                                           std::vector<std::string>{"--at", "10", "y"},
                                           std::vector<std::string>{"--seed", "-1"},
                                           std::vector<std::string>{"--seed", "12abc"},
                                           std::vector<std::string>{"--animation-ms", "-1"},
                                           std::vector<std::string>{"--animation", "fast"},
                                           std::vector<std::string>{"--animation"},
                                           std::vector<std::string>{"--ready", "later"},
                                           std::vector<std::string>{"--round-seconds", "0"},
                                           std::vector<std::string>{"--log"},
                                           std::vector<std::string>{"--fast"}));

using Args = std::vector<std::string>;
INSTANTIATE_TEST_SUITE_P(PracticeBadIdleCommandLines, PracticeOptionsErrorTest,
                         ::testing::Values(Args{"--idle"}, Args{"--idle", ""},
                                           Args{"--idle", "glow"}, Args{"--idle", "glint,"},
                                           Args{"--idle", ",glint"}, Args{"--idle", "glint,,hint"},
                                           Args{"--idle", "all,hint"}, Args{"--idle", "none,hint"},
                                           Args{"--idle", "Glint"}, Args{"--idle", "glint hint"},
                                           Args{"--hint-seconds"}, Args{"--hint-seconds", "0"},
                                           Args{"--hint-seconds", "3601"},
                                           Args{"--hint-seconds", "2s"}));

INSTANTIATE_TEST_SUITE_P(
    PracticeBadGameFamilyCommandLines, PracticeOptionsErrorTest,
    ::testing::Values(
        Args{"--tiles"}, Args{"--tiles", "gems"}, Args{"--tiles", "Flat"}, Args{"--tile-size"},
        Args{"--tile-size", "39"}, Args{"--tile-size", "49"}, Args{"--tile-size", "44px"},
        Args{"--special"}, Args{"--special", "-1"}, Args{"--special", "3"}, Args{"--lone"},
        Args{"--lone", "91"}, Args{"--lone", "-5"}, Args{"--lone", "10%"}, Args{"--hint-tiles"},
        Args{"--hint-tiles", "0"}, Args{"--hint-tiles", "3"}, Args{"--hover"},
        Args{"--hover", "shine"}, Args{"--hover", "frame,glow"}, Args{"--drift", "on"},
        Args{"--input"}, Args{"--input", "late"}, Args{"--random-game"},
        Args{"--random-game", "-1"}, Args{"--random-game", "x"},
        Args{"--random-game", "7", "--tiles", "round"}, Args{"--locked"}, Args{"--locked", "-1"},
        Args{"--locked", "7"}, Args{"--locked", "2x"}, Args{"--second-click-ms"},
        Args{"--second-click-ms", "-1"}, Args{"--second-click-ms", "501"},
        Args{"--second-click-ms", "90ms"}, Args{"--fade"}, Args{"--fade", "tile"},
        Args{"--fade", "Tiles"}, Args{"--fade", "smooth"}, Args{"--fade", "together,tiles"},
        Args{"--fade", ""}, Args{"--random-game", "2", "--fade", "none"}, Args{"--subpixel", "on"},
        Args{"--hang-for", "0"}, Args{"--hang-for"}, Args{"--black-for", "601"},
        Args{"--subpixel", "1"}, Args{"--floaters"}, Args{"--floaters", "spark"},
        Args{"--floaters", "Text"}, Args{"--floaters", "text,sparks"}, Args{"--floaters", ""},
        Args{"--floaters", "both"}, Args{"--random-game", "3", "--floaters", "some"}));

}  // namespace
}  // namespace practice
