#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "animation.h"
#include "board_maker.h"
#include "fade_phases.h"
#include "game.h"
#include "locks.h"
#include "move_stages.h"
#include "palette.h"
#include "played_move.h"
#include "practice_session_driver.h"
#include "rng.h"

namespace practice {
namespace {

constexpr Frame kWineFrame{4, 23};
constexpr std::uint64_t kStageMs = 100;
constexpr double kClose = 1e-9;
// A cleared tile no longer drawn at all.
constexpr double kGone = -1;
// The clearing is the second stage in both styles.
constexpr std::uint64_t kClearStart = kStageMs;

// At rest; swapping (3,4) into (3,3) makes a column of three 1s in column 3, rows 1 to 3.
const std::vector<std::string> kOneMove = {
    "01234567", "12315670", "23416701", "34561012", "45670123", "56701234", "67012345", "70123456",
};
// A seed whose refill after that swap makes no further line.
constexpr std::uint64_t kCalmSeed = 1;
// The line, in the order its tiles fade.
constexpr Cell kLine[] = {{1, 3}, {2, 3}, {3, 3}};
constexpr int kLineLength = 3;

MoveAnimation Animated(const PlayedMove& played, AnimationStyle style, FadeStyle fade) {
    static const KindColours palette;
    const std::vector<AnimationStage> stages =
        style == AnimationStyle::kSmooth
            ? SmoothStages(played.before, played.from, played.to, played.move, palette, fade)
            : StepStages(played.move, palette, fade);
    return MoveAnimation(stages, kStageMs, MoveStills(style, fade));
}

bool Fading(const TileSprite& tile) { return tile.face && tile.face->to == kBoardFrameColour; }

// How far each fading tile drawn has faded, in drawing order (reading order).
std::vector<double> FadeAmounts(const std::vector<TileSprite>& tiles) {
    std::vector<double> amounts;
    for (const TileSprite& tile : tiles) {
        if (Fading(tile)) amounts.push_back(tile.face->amount);
    }
    return amounts;
}

bool Differ(double a, double b) { return std::abs(a - b) > kClose; }

// At least one tile partly faded and another at a different phase.
bool ShowsPhases(const std::vector<double>& amounts) {
    const bool partly = std::any_of(amounts.begin(), amounts.end(),
                                    [](double a) { return Differ(a, 0) && Differ(a, 1); });
    const bool apart = std::adjacent_find(amounts.begin(), amounts.end(), Differ) != amounts.end();
    return partly && apart;
}

struct PhaseCase {
    const char* name;
    AnimationStyle style;
    FadeStyle fade;
    std::uint64_t intoClearMs;
    double faded[kLineLength];  // per tile of the line; kGone when not drawn
    friend void PrintTo(const PhaseCase& c, std::ostream* out) {
        *out << c.name << " at " << c.intoClearMs << " ms";
    }
};

class PracticeFadePhaseTest : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(PracticeFadePhaseTest, EachTileOfTheLineShowsItsPhaseInItsOwnShapeAndPlace) {
    const PhaseCase& c = GetParam();
    Game game(Board::FromRows(kOneMove), kCalmSeed, kMaxKinds);
    const PlayedMove played = Play(game, {3, 4}, {3, 3});
    ASSERT_EQ(played.move.cascades, 1);
    const MoveAnimation animation = Animated(played, c.style, c.fade);
    const std::vector<TileSprite> tiles =
        animation.TilesAt(kClearStart + c.intoClearMs, kWineFrame);
    const std::uint32_t green = kTileColours[1];
    for (int i = 0; i < kLineLength; ++i) {
        SCOPED_TRACE("tile " + std::to_string(i));
        const Rect cell = TileRect(kLine[i], kWineFrame);
        const auto tile = std::find_if(tiles.begin(), tiles.end(),
                                       [&](const TileSprite& t) { return t.rect == cell; });
        if (c.faded[i] == kGone) {
            EXPECT_EQ(tile, tiles.end());
            continue;
        }
        ASSERT_NE(tile, tiles.end());
        EXPECT_EQ(tile->shown, cell) << "a fading tile keeps its shape";
        EXPECT_EQ(tile->colour, BlendColour(green, kBoardFrameColour, c.faded[i]));
        ASSERT_TRUE(tile->face.has_value());
        EXPECT_NEAR(tile->face->amount, c.faded[i], kClose);
    }
}

// Three tiles fade over shares of a quarter of the stage: [0, 1/2], [1/4, 3/4], [1/2, 1].
// Held pictures show four stills, each as the fade stands at the end of its quarter.
constexpr AnimationStyle kSteps = AnimationStyle::kSteps;
constexpr AnimationStyle kSmooth = AnimationStyle::kSmooth;
constexpr FadeStyle kTiles = FadeStyle::kTiles;
constexpr FadeStyle kTogether = FadeStyle::kTogether;
INSTANTIATE_TEST_SUITE_P(
    PracticeFadePhases, PracticeFadePhaseTest,
    ::testing::Values(PhaseCase{"smooth_tiles", kSmooth, kTiles, 0, {0, 0, 0}},
                      PhaseCase{"smooth_tiles", kSmooth, kTiles, 40, {0.8, 0.3, 0}},
                      PhaseCase{"smooth_tiles", kSmooth, kTiles, 60, {kGone, 0.7, 0.2}},
                      PhaseCase{"smooth_tiles", kSmooth, kTiles, 90, {kGone, kGone, 0.8}},
                      PhaseCase{"steps_tiles", kSteps, kTiles, 0, {0.5, 0, 0}},
                      PhaseCase{"steps_tiles", kSteps, kTiles, 24, {0.5, 0, 0}},
                      PhaseCase{"steps_tiles", kSteps, kTiles, 25, {kGone, 0.5, 0}},
                      PhaseCase{"steps_tiles", kSteps, kTiles, 60, {kGone, kGone, 0.5}},
                      PhaseCase{"steps_tiles", kSteps, kTiles, 99, {kGone, kGone, kGone}},
                      // Together, as ever: the whole line at once, or the cleared board.
                      PhaseCase{"smooth", kSmooth, kTogether, 40, {0.4, 0.4, 0.4}},
                      PhaseCase{"smooth", kSmooth, kTogether, 90, {0.9, 0.9, 0.9}},
                      PhaseCase{"steps", kSteps, kTogether, 0, {kGone, kGone, kGone}}));

struct StyleCase {
    const char* name;
    AnimationStyle style;
    std::uint64_t stagesPerCascade;  // the clearings are stages 1, 1 + this, ...
};

class PracticeFadeLengthTest : public ::testing::TestWithParam<StyleCase> {};

// Many moves, some with cascades: tile by tile, only the clearings look different.
TEST_P(PracticeFadeLengthTest, KeepsTheMovesLengthAndChangesOnlyTheClearings) {
    constexpr std::uint64_t kSeeds = 40;
    // Early in a clearing, in both styles, the first tiles have begun and the last not.
    constexpr std::uint64_t kEarlyMs = 40;
    const StyleCase& c = GetParam();
    int cascades = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Rng rng(seed);
        Game game(NewBoard(rng, kMinKinds), seed, kMinKinds);
        const Board& board = game.GetBoard();
        const std::vector<TileSwap> swaps = FreeSwaps(board);
        ASSERT_FALSE(swaps.empty());
        const auto [from, to] = swaps.front();
        const PlayedMove played = Play(game, from, to);
        cascades += played.move.cascades;
        const MoveAnimation together = Animated(played, c.style, kTogether);
        const MoveAnimation tiles = Animated(played, c.style, kTiles);
        ASSERT_EQ(tiles.LengthMs(), together.LengthMs());
        for (std::uint64_t ms = 0; ms < tiles.LengthMs(); ++ms) {
            const std::uint64_t stage = ms / kStageMs;
            const std::uint64_t intoStage = ms % kStageMs;
            const bool clearing =
                stage % c.stagesPerCascade == 1 &&
                stage / c.stagesPerCascade < static_cast<std::uint64_t>(played.move.cascades);
            const std::vector<TileSprite> shown = tiles.TilesAt(ms, kWineFrame);
            const std::vector<double> amounts = FadeAmounts(shown);
            if (!clearing) {
                ASSERT_EQ(shown, together.TilesAt(ms, kWineFrame)) << ms << " ms";
                continue;
            }
            // Tiles later in reading order have faded no further than earlier ones.
            ASSERT_TRUE(std::is_sorted(amounts.rbegin(), amounts.rend())) << ms << " ms";
            if (intoStage == kEarlyMs) {
                EXPECT_TRUE(ShowsPhases(amounts)) << ms << " ms";
            }
            if (c.style == kSteps && intoStage * kFadeStills / kStageMs == kFadeStills - 1) {
                ASSERT_EQ(shown, together.TilesAt(ms, kWineFrame))
                    << "the last still is the cleared board, at " << ms << " ms";
            }
        }
        EXPECT_EQ(tiles.TilesAt(tiles.LengthMs(), kWineFrame),
                  together.TilesAt(together.LengthMs(), kWineFrame));
    }
    EXPECT_GT(cascades, static_cast<int>(kSeeds)) << "some moves chain";
}

INSTANTIATE_TEST_SUITE_P(PracticeFadeLengths, PracticeFadeLengthTest,
                         ::testing::Values(StyleCase{"steps", kSteps, 3},
                                           StyleCase{"smooth", kSmooth, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PracticeStaggeredFade, EachTileStartsOneShareAfterTheOneBeforeAndTheLastEndsTheStage) {
    struct Case {
        int place;
        int count;
        double begin;
        double end;
    };
    for (const Case& c : {Case{0, 3, 0, 0.5}, Case{1, 3, 0.25, 0.75}, Case{2, 3, 0.5, 1},
                          Case{0, 4, 0, 0.4}, Case{3, 4, 0.6, 1}, Case{8, 9, 0.8, 1}}) {
        SCOPED_TRACE(std::to_string(c.place) + " of " + std::to_string(c.count));
        const FadeWindow window = StaggeredFade(c.place, c.count);
        EXPECT_NEAR(window.begin, c.begin, kClose);
        EXPECT_NEAR(window.end, c.end, kClose);
    }
    for (int count = 1; count <= kCellCount; ++count) {
        EXPECT_EQ(StaggeredFade(count - 1, count).end, 1.0) << count << " tiles";
    }
}

TEST(PracticeHeldStills, ComeInEqualSharesOfEachStageAndEndWithIt) {
    constexpr std::uint64_t kOddStageMs = 97;
    const MoveAnimation animation(std::vector<AnimationStage>(2), kOddStageMs, kFadeStills);
    // Shares of 97 ms in four: stills start at 0, 25, 49 and 73 ms into each stage.
    const std::vector<std::pair<std::uint64_t, std::uint64_t>> nextAt = {
        {0, 25}, {24, 25}, {25, 49}, {48, 49}, {49, 73}, {73, 97}, {96, 97}, {97, 122}, {170, 194}};
    for (const auto& [elapsed, next] : nextAt) {
        EXPECT_EQ(animation.NextStillMs(elapsed), next) << elapsed << " ms";
    }
    EXPECT_EQ(MoveAnimation(std::vector<AnimationStage>(2), kOddStageMs).NextStillMs(24),
              kOddStageMs)
        << "without stills, pictures change between stages";
}

// Through the session, as the window draws it: the option reaches the screen, and the move
// rests when it always did.
class PracticeFadeSessionTest : public ::testing::TestWithParam<AnimationStyle> {};

TEST_P(PracticeFadeSessionTest, OnlyTheTileFadeShowsTilesAtDifferentPhases) {
    constexpr int kSessionStageMs = 120;
    std::vector<std::uint64_t> restTicks;
    for (const FadeStyle fade : {kTogether, kTiles}) {
        SCOPED_TRACE(FadeStyleName(fade));
        Options options;
        options.ready = ReadyMode::kNone;
        options.seed = 12;
        options.animationMs = kSessionStageMs;
        options.animation = GetParam();
        options.fade = fade;
        SessionDriver driver;
        driver.Start(options);
        const Board& board = driver.Get().GetGame().GetBoard();
        const std::vector<TileSwap> swaps = FreeSwaps(board);
        ASSERT_FALSE(swaps.empty());
        const auto [from, to] = swaps.front();
        driver.Press(from, SessionDriver::kStartMs);
        driver.Press(to, SessionDriver::kStartMs);
        ASSERT_TRUE(driver.Get().Animating());
        int phased = 0;
        std::uint64_t now = SessionDriver::kStartMs;
        while (driver.Get().Animating()) {
            now = driver.Get().NextWakeMs().value();
            driver.Get().OnTick(now);
            if (ShowsPhases(FadeAmounts(driver.Get().Tiles(SessionDriver::kFrame)))) ++phased;
        }
        EXPECT_EQ(phased > 0, fade == kTiles) << phased << " frames";
        restTicks.push_back(now);
    }
    EXPECT_EQ(restTicks.front(), restTicks.back());
}

INSTANTIATE_TEST_SUITE_P(PracticeFadeSessions, PracticeFadeSessionTest,
                         ::testing::Values(kSteps, kSmooth), [](const auto& info) {
                             return std::string(AnimationStyleName(info.param));
                         });

}  // namespace
}  // namespace practice
