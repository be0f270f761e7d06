#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "options.h"
#include "practice_session_driver.h"
#include "random_game.h"
#include "session.h"

namespace practice {
namespace {

constexpr std::uint64_t kGames = 200;

struct ClickOptionCase {
    std::vector<std::string> args;
    int clickTickMs;
    ClickOn clickOn;
    SelectionStyle selection;
    bool readsCursor = false;
};

void PrintTo(const ClickOptionCase& c, std::ostream* out) {
    for (const std::string& arg : c.args) *out << arg << ' ';
}

// A test name from a command line: its letters and digits, words joined by underscores.
std::string NameOfArgs(const std::vector<std::string>& args) {
    std::string name;
    for (const std::string& arg : args) {
        for (const char c : arg) {
            if (std::isalnum(static_cast<unsigned char>(c)) != 0) name += c;
        }
        name += '_';
    }
    return name.empty() ? "Defaults" : name.substr(0, name.size() - 1);
}

class PracticeClickOptionTest : public ::testing::TestWithParam<ClickOptionCase> {};

TEST_P(PracticeClickOptionTest, IsReadAndLogged) {
    const ClickOptionCase& c = GetParam();
    const ParsedOptions parsed = ParseOptions(c.args);
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.clickTickMs, c.clickTickMs);
    EXPECT_EQ(parsed.options.clickOn, c.clickOn);
    EXPECT_EQ(parsed.options.selection, c.selection);
    EXPECT_EQ(parsed.options.readsCursor, c.readsCursor);
    EXPECT_NE(
        StartLine(parsed.options)
            .find(R"("click_tick_ms":)" + std::to_string(c.clickTickMs) + R"(,"click_on":")" +
                  ClickOnName(c.clickOn) + R"(","selection":")" + SelectionStyleName(c.selection) +
                  R"(","reads_cursor":)" + (c.readsCursor ? "true" : "false")),
        std::string::npos);
}

constexpr ClickOn kPress = ClickOn::kPress;
constexpr ClickOn kRelease = ClickOn::kRelease;
constexpr SelectionStyle kRing = SelectionStyle::kRing;
INSTANTIATE_TEST_SUITE_P(
    PracticeClickOptions, PracticeClickOptionTest,
    ::testing::Values(
        ClickOptionCase{{}, 0, kPress, kRing},
        ClickOptionCase{{"--click-tick", "0"}, 0, kPress, kRing},
        ClickOptionCase{{"--click-tick", "20"}, 20, kPress, kRing},
        ClickOptionCase{{"--click-tick", "100"}, 100, kPress, kRing},
        ClickOptionCase{{"--click-tick", "500"}, 500, kPress, kRing},
        ClickOptionCase{{"--click-on", "press"}, 0, kPress, kRing},
        ClickOptionCase{{"--click-on", "release"}, 0, kRelease, kRing},
        ClickOptionCase{{"--selection", "ring"}, 0, kPress, kRing},
        ClickOptionCase{{"--selection", "frame-pulse"}, 0, kPress, SelectionStyle::kFramePulse},
        ClickOptionCase{{"--selection", "marker"}, 0, kPress, SelectionStyle::kMarker},
        ClickOptionCase{{"--reads-cursor"}, 0, kPress, kRing, true},
        ClickOptionCase{{"--click-tick", "60", "--click-on", "release", "--selection", "marker"},
                        60,
                        kRelease,
                        SelectionStyle::kMarker},
        ClickOptionCase{{"--random-game", "11", "--click-tick", "90", "--selection", "ring"},
                        90,
                        kPress,
                        kRing}),
    [](const auto& info) { return NameOfArgs(info.param.args); });

class PracticeBadClickOptionTest : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(PracticeBadClickOptionTest, IsRefused) { EXPECT_NE(ParseOptions(GetParam()).error, ""); }

INSTANTIATE_TEST_SUITE_P(PracticeBadClickOptions, PracticeBadClickOptionTest,
                         ::testing::Values(std::vector<std::string>{"--click-tick"},
                                           std::vector<std::string>{"--click-tick", "1"},
                                           std::vector<std::string>{"--click-tick", "19"},
                                           std::vector<std::string>{"--click-tick", "501"},
                                           std::vector<std::string>{"--click-tick", "-100"},
                                           std::vector<std::string>{"--click-tick", "fast"},
                                           std::vector<std::string>{"--click-on"},
                                           std::vector<std::string>{"--click-on", "down"},
                                           std::vector<std::string>{"--selection"},
                                           std::vector<std::string>{"--selection", "frame"},
                                           std::vector<std::string>{"--selection", "frame_pulse"}),
                         [](const auto& info) { return NameOfArgs(info.param); });

TEST(PracticeClickOptions, TheUsageNamesThem) {
    const std::string usage = kUsage;
    EXPECT_NE(usage.find("[--click-tick MS]"), std::string::npos);
    EXPECT_NE(usage.find("[--click-on press|release]"), std::string::npos);
    EXPECT_NE(usage.find("[--selection ring|frame-pulse|marker]"), std::string::npos);
}

// What --random-game drew before these options existed, for a few seeds: every choice but
// the boards' seed, which is checked on its own.
struct DrawnGame {
    std::uint64_t seed;
    TileStyle tiles;
    int tileSize;
    int kinds;
    int special;
    int lonePercent;
    int hintTiles;
    HoverEffect hover;
    bool drift;
    AnimationStyle animation;
    int animationMs;
    std::vector<std::string> idle;
    int hintSeconds;
    std::uint64_t boardSeed;
    int locks;
    int secondClickMs;
    FadeStyle fade;
    bool subpixel;
    Floaters floaters;
};

constexpr auto kGem = TileStyle::kGem;
constexpr auto kFlat = TileStyle::kFlat;
constexpr auto kPicture = TileStyle::kPicture;
constexpr auto kSteps = AnimationStyle::kSteps;
constexpr auto kSmooth = AnimationStyle::kSmooth;
constexpr auto kTogether = FadeStyle::kTogether;
const DrawnGame kDrawnGames[] = {
    {0,
     kPicture,
     48,
     7,
     0,
     11,
     1,
     HoverEffect::kGrow,
     false,
     kSmooth,
     222,
     {"sparkle", "particles", "hint"},
     5,
     3480648557712836240u,
     4,
     0,
     kTogether,
     false,
     Floaters::kNone},
    {1,
     kFlat,
     41,
     5,
     2,
     0,
     1,
     HoverEffect::kGlow,
     false,
     kSmooth,
     391,
     {"sparkle"},
     6,
     1484150211974036615u,
     0,
     113,
     kTogether,
     false,
     Floaters::kNone},
    {2,
     kPicture,
     44,
     6,
     0,
     73,
     1,
     HoverEffect::kFrame,
     true,
     kSteps,
     165,
     {"glint"},
     5,
     13371642095095938058u,
     0,
     0,
     FadeStyle::kTiles,
     true,
     Floaters::kNone},
    {5,
     kPicture,
     40,
     3,
     0,
     0,
     2,
     HoverEffect::kGrow,
     true,
     kSmooth,
     154,
     {"marks", "particles"},
     1,
     12557456731418859493u,
     0,
     0,
     kTogether,
     false,
     Floaters::kAll},
    {11,
     kFlat,
     46,
     4,
     0,
     0,
     2,
     HoverEffect::kGrow,
     false,
     kSmooth,
     239,
     {"sparkle", "particles", "hint"},
     6,
     418935974268900068u,
     0,
     0,
     kTogether,
     false,
     Floaters::kNone},
    {23,
     kGem,
     42,
     8,
     1,
     0,
     1,
     HoverEffect::kNone,
     true,
     kSteps,
     135,
     {"sparkle", "marks", "particles", "hint"},
     8,
     10236020842900272517u,
     0,
     0,
     kTogether,
     false,
     Floaters::kNone},
    {37,
     kGem,
     47,
     6,
     0,
     0,
     1,
     HoverEffect::kNone,
     true,
     kSteps,
     328,
     {"marks", "particles"},
     8,
     5420337385318731065u,
     0,
     0,
     kTogether,
     false,
     Floaters::kNone},
    {52,
     kFlat,
     43,
     3,
     2,
     0,
     1,
     HoverEffect::kNone,
     false,
     kSteps,
     103,
     {"sparkle", "marks", "particles"},
     6,
     3504302130453942736u,
     0,
     0,
     kTogether,
     false,
     Floaters::kNone},
};

TEST(PracticeClickOptionsDrawn, EverySeedDrawsTheRestOfItsGameAsBefore) {
    const std::set<std::string> olderKinds = {"glint", "sparkle", "marks", "particles", "hint"};
    for (const DrawnGame& want : kDrawnGames) {
        const Options o = RandomGame(want.seed);
        SCOPED_TRACE("seed " + std::to_string(want.seed));
        EXPECT_EQ(o.tiles, want.tiles);
        EXPECT_EQ(o.tileSize, want.tileSize);
        EXPECT_EQ(o.kinds, want.kinds);
        EXPECT_EQ(o.special, want.special);
        EXPECT_EQ(o.lonePercent, want.lonePercent);
        EXPECT_EQ(o.hintTiles, want.hintTiles);
        EXPECT_EQ(o.hover, want.hover);
        EXPECT_EQ(o.drift, want.drift);
        EXPECT_EQ(o.animation, want.animation);
        EXPECT_EQ(o.animationMs, want.animationMs);
        std::vector<std::string> idle;
        for (const std::string& name : IdleKindNames(o.idle)) {
            if (olderKinds.count(name) != 0) idle.push_back(name);
        }
        EXPECT_EQ(idle, want.idle);
        EXPECT_EQ(o.hintSeconds, want.hintSeconds);
        EXPECT_EQ(o.seed, want.boardSeed);
        EXPECT_EQ(o.locks, want.locks);
        EXPECT_EQ(o.secondClickMs, want.secondClickMs);
        EXPECT_EQ(o.fade, want.fade);
        EXPECT_EQ(o.subpixel, want.subpixel);
        EXPECT_EQ(o.floaters, want.floaters);
    }
}

TEST(PracticeClickOptionsDrawn, RareGamesTickTheirClicksActOnReleaseOrShowTheSelectionOtherwise) {
    std::set<int> ticks;
    int ticking = 0;
    int releasing = 0;
    std::set<SelectionStyle> selections;
    int otherSelections = 0;
    int readingCursor = 0;
    for (std::uint64_t seed = 0; seed < kGames; ++seed) {
        const Options o = RandomGame(seed);
        EXPECT_TRUE(o.clickTickMs == 0 || (o.clickTickMs >= 50 && o.clickTickMs <= 150))
            << o.clickTickMs;
        ticks.insert(o.clickTickMs);
        ticking += o.clickTickMs > 0 ? 1 : 0;
        releasing += o.clickOn == ClickOn::kRelease ? 1 : 0;
        selections.insert(o.selection);
        otherSelections += o.selection != SelectionStyle::kRing ? 1 : 0;
        readingCursor += o.readsCursor ? 1 : 0;
        const std::string start = StartLine(o);
        EXPECT_NE(start.find(R"("click_tick_ms":)" + std::to_string(o.clickTickMs) +
                             R"(,"click_on":")" + ClickOnName(o.clickOn) + R"(","selection":")" +
                             SelectionStyleName(o.selection) + R"(","reads_cursor":)" +
                             (o.readsCursor ? "true" : "false")),
                  std::string::npos)
            << "seed " << seed;
    }
    EXPECT_GT(ticks.size(), 5u);
    EXPECT_GT(ticking, 0);
    EXPECT_LT(ticking, static_cast<int>(kGames / 6));
    EXPECT_GT(releasing, 0);
    EXPECT_LT(releasing, static_cast<int>(kGames / 6));
    EXPECT_EQ(selections.size(), 3u);
    EXPECT_LT(otherSelections, static_cast<int>(kGames / 6));
    EXPECT_GT(readingCursor, 0);
    EXPECT_LT(readingCursor, static_cast<int>(kGames / 6));
}

// The games the end-to-end tests and the benchmarks measure the helper on keep the clicks
// and the look their figures were taken with.
TEST(PracticeClickOptionsDrawn,
     TheMeasuredGamesTakeClicksAsEverRingTheSelectionAndTakePostedClicks) {
    for (const std::uint64_t seed : {11u, 23u, 37u, 52u}) {
        const Options o = RandomGame(seed);
        EXPECT_EQ(o.clickTickMs, 0) << "seed " << seed;
        EXPECT_EQ(o.clickOn, ClickOn::kPress) << "seed " << seed;
        EXPECT_EQ(o.selection, SelectionStyle::kRing) << "seed " << seed;
    }
    // Played with posted clicks, which a game that reads the cursor does not take.
    for (const std::uint64_t seed : {11u, 23u, 37u, 52u, 119u, 192u}) {
        EXPECT_FALSE(RandomGame(seed).readsCursor) << "seed " << seed;
    }
}

}  // namespace
}  // namespace practice
