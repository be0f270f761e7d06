#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "locks.h"
#include "practice_session_driver.h"
#include "shake_stages.h"

namespace practice {
namespace {

constexpr std::uint64_t kStartMs = SessionDriver::kStartMs;
constexpr Frame kFrame = SessionDriver::kFrame;
constexpr int kStageMs = 120;
// Four stages of half a move's stage each.
constexpr std::uint64_t kShakeMs = 2 * kStageMs;
constexpr std::uint64_t kSeedsToTry = 50;

constexpr char kIgnoredAnimating[] = R"("event":"ignored","reason":"animating")";
constexpr char kRest[] = R"("event":"rest")";

// A swap on the board that would make a line but moves a locked tile; none when there is
// no such swap.
std::optional<TileSwap> LockedLine(const Game& game) {
    for (const TileSwap& swap : FreeSwaps(game.GetBoard())) {
        if (MovesLockedTile(game.Locked(), swap.first, swap.second)) return swap;
    }
    return std::nullopt;
}

Options LockedOptions(int animationMs = kStageMs, AnimationStyle style = AnimationStyle::kSteps,
                      InputMode input = InputMode::kStrict) {
    Options options;
    options.ready = ReadyMode::kNone;
    options.locks = kMaxLocks;
    options.animationMs = animationMs;
    options.animation = style;
    options.input = input;
    return options;
}

// Starts the first game of these options, by seed, whose first board offers a locked line.
TileSwap StartWithLockedLine(SessionDriver& driver, Options options) {
    for (std::uint64_t seed = 1; seed <= kSeedsToTry; ++seed) {
        options.seed = seed;
        driver.Start(options);
        if (const std::optional<TileSwap> swap = LockedLine(driver.Get().GetGame())) return *swap;
    }
    ADD_FAILURE() << "no board with a locked line";
    return {};
}

// The refused event for the swap on the game's board, logged at tick in round 1.
std::string RefusedLine(const Game& game, const TileSwap& swap, std::uint64_t tick) {
    std::string locked;
    for (const Cell cell : {swap.first, swap.second}) {
        if (!game.Locked().test(Index(cell))) continue;
        locked += (locked.empty() ? "" : ",") + CellText(cell);
    }
    return R"({"event":"refused","from":)" + CellText(swap.first) + R"(,"to":)" +
           CellText(swap.second) + R"(,"locked":[)" + locked + R"(],"round":1,"tick":)" +
           std::to_string(tick) + "}";
}

struct ShakeCase {
    const char* name;
    AnimationStyle style;
    InputMode input;
    std::uint64_t longestWaitMs;  // between frames the session asks for
    friend void PrintTo(const ShakeCase& c, std::ostream* out) { *out << c.name; }
};

class PracticeRefusalTest : public ::testing::TestWithParam<ShakeCase> {
  protected:
    SessionDriver driver_;
};

// Every tile stands at its cell but the refused pair, each a few pixels off it along the
// swap's line, in opposite directions; returns whether the pair was off its cells.
bool ExpectOnlyThePairShaken(const std::vector<TileSprite>& tiles, const Board& board,
                             const TileSwap& swap) {
    std::vector<TileSprite> still;
    for (const TileSprite& tile : BoardTiles(board, kFrame)) {
        if (tile.rect != TileRect(swap.first, kFrame) &&
            tile.rect != TileRect(swap.second, kFrame)) {
            still.push_back(tile);
        }
    }
    EXPECT_EQ(tiles.size(), still.size() + 2);
    if (tiles.size() != still.size() + 2) return false;
    EXPECT_EQ(std::vector<TileSprite>(tiles.begin(), tiles.end() - 2), still);
    const Point step{swap.second.column - swap.first.column, swap.second.row - swap.first.row};
    const Rect& a = tiles[tiles.size() - 2].rect;
    const Rect& b = tiles.back().rect;
    const Rect restA = TileRect(swap.first, kFrame);
    const Rect restB = TileRect(swap.second, kFrame);
    const int nudge = step.x != 0 ? a.left - restA.left : a.top - restA.top;
    EXPECT_LE(std::abs(nudge), kShakePixels);
    EXPECT_EQ(a.left - restA.left, step.x * nudge);
    EXPECT_EQ(a.top - restA.top, step.y * nudge);
    EXPECT_EQ(b.left - restB.left, -step.x * nudge) << "the other way";
    EXPECT_EQ(b.top - restB.top, -step.y * nudge);
    return nudge != 0;
}

TEST_P(PracticeRefusalTest, ShakesThePairIgnoringPressesThenRestsOnTheBoardAsItWas) {
    const TileSwap swap =
        StartWithLockedLine(driver_, LockedOptions(kStageMs, GetParam().style, GetParam().input));
    Session& session = driver_.Get();
    const Board before = session.GetGame().GetBoard();
    const CellMask locks = session.GetGame().Locked();
    driver_.ClearLog();
    driver_.Press(swap.first, kStartMs);
    driver_.Press(swap.second, kStartMs);
    ASSERT_EQ(driver_.Lines(R"("event":"refused")"),
              std::vector<std::string>{RefusedLine(session.GetGame(), swap, kStartMs)});
    EXPECT_EQ(driver_.Count(R"("event":"move")"), 0) << "a refused swap is no move";
    EXPECT_EQ(session.Moves(), 0);
    EXPECT_FALSE(session.Selection().has_value());
    ASSERT_TRUE(session.Animating());

    // Run the frames the way the window does, pressing a tile at each one.
    std::uint64_t now = kStartMs;
    bool shaken = false;
    while (session.Animating()) {
        const std::optional<std::uint64_t> wake = session.NextWakeMs();
        ASSERT_TRUE(wake.has_value());
        ASSERT_GT(*wake, now);
        EXPECT_LE(*wake - now, GetParam().longestWaitMs);
        now = *wake;
        session.OnTick(now);
        if (!session.Animating()) break;
        shaken = ExpectOnlyThePairShaken(session.Tiles(kFrame), before, swap) || shaken;
        driver_.Press({0, 0}, now);
    }
    EXPECT_TRUE(shaken);
    EXPECT_EQ(now, kStartMs + kShakeMs) << "the shake ends by the clock";
    EXPECT_GT(driver_.Count(kIgnoredAnimating), 0);
    EXPECT_EQ(driver_.Count(R"("event":"select")"), 1) << "only the swap's own first press";
    EXPECT_EQ(driver_.Log().back(),
              R"({"event":"rest","after":"refused","tick":)" + std::to_string(now) + "}");
    EXPECT_EQ(session.GetGame().GetBoard(), before);
    EXPECT_EQ(session.GetGame().Locked(), locks);
    EXPECT_EQ(session.Tiles(kFrame), BoardTiles(before, kFrame));

    driver_.Press({0, 0}, now);
    EXPECT_EQ(session.Selection(), (Cell{0, 0})) << "presses count again";
    EXPECT_EQ(driver_.Count(kRest), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, PracticeRefusalTest,
    ::testing::Values(
        ShakeCase{"steps", AnimationStyle::kSteps, InputMode::kStrict, kStageMs / 2},
        ShakeCase{"smooth", AnimationStyle::kSmooth, InputMode::kStrict, kFrameMs},
        ShakeCase{"steps_early", AnimationStyle::kSteps, InputMode::kEarly, kStageMs / 2},
        ShakeCase{"smooth_early", AnimationStyle::kSmooth, InputMode::kEarly, kFrameMs}),
    [](const ::testing::TestParamInfo<ShakeCase>& info) { return info.param.name; });

TEST(PracticeRefusal, WithoutAnimationTheRefusalRestsAtOnce) {
    SessionDriver driver;
    const TileSwap swap = StartWithLockedLine(driver, LockedOptions(0));
    const Board before = driver.Get().GetGame().GetBoard();
    driver.ClearLog();
    driver.Press(swap.first, kStartMs);
    driver.Down(ClickPoint(swap.second), kStartMs + 1);
    const std::vector<std::string>& log = driver.Log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], RefusedLine(driver.Get().GetGame(), swap, kStartMs + 1));
    EXPECT_EQ(log.back(),
              R"({"event":"rest","after":"refused","tick":)" + std::to_string(kStartMs + 1) + "}");
    EXPECT_FALSE(driver.Get().Animating());
    EXPECT_EQ(driver.Get().GetGame().GetBoard(), before);
}

TEST(PracticeRefusal, EachRoundLogsItsLockedCellsAsItStarts) {
    constexpr int kRoundSeconds = 1;
    constexpr std::uint64_t kRoundMs = kRoundSeconds * 1000;
    SessionDriver driver;
    Options options = LockedOptions();
    options.ready = ReadyMode::kRounds;
    options.roundSeconds = kRoundSeconds;
    options.seed = 5;
    driver.Start(options);
    for (const std::uint64_t at : {kStartMs, kStartMs + 2 * kRoundMs}) {
        driver.Get().OnTick(at);
        ASSERT_TRUE(driver.Get().ShowingReady());
        driver.Down({kReadyClickX, kReadyClickY}, at);
        const std::vector<Cell> cells = LockedCells(driver.Get().GetGame().Locked());
        ASSERT_EQ(cells.size(), static_cast<size_t>(kMaxLocks));
        std::string listed;
        for (const Cell cell : cells) listed += (listed.empty() ? "" : ",") + CellText(cell);
        const std::vector<std::string>& log = driver.Log();
        ASSERT_GE(log.size(), 3u);
        EXPECT_NE(log[log.size() - 3].find(R"("event":"round_start")"), std::string::npos);
        EXPECT_EQ(log[log.size() - 2], R"({"event":"locked","cells":[)" + listed + R"(],"tick":)" +
                                           std::to_string(at) + "}");
        EXPECT_NE(log.back().find(R"("event":"rest","after":"round_start")"), std::string::npos);
    }
    EXPECT_EQ(driver.Count(R"("event":"locked")"), 2);
}

TEST(PracticeRefusal, AReshuffledBoardLogsItsLockedCellsRightAfterTheReshuffle) {
    constexpr int kMostMoves = 400;
    SessionDriver driver;
    Options options = LockedOptions(0);
    options.kinds = kMaxKinds;  // few moves on a board: reshuffles come soon
    options.seed = 3;
    driver.Start(options);
    for (int move = 0; move < kMostMoves && driver.Count(R"("event":"reshuffle")") == 0; ++move) {
        const Game& game = driver.Get().GetGame();
        const TileSwap swap = FreeSwaps(game.GetBoard(), game.Locked()).front();
        driver.Press(swap.first, kStartMs);
        driver.Press(swap.second, kStartMs);
    }
    const std::vector<std::string>& log = driver.Log();
    const auto reshuffle = std::find_if(log.begin(), log.end(), [](const std::string& line) {
        return line.find(R"("event":"reshuffle")") != std::string::npos;
    });
    ASSERT_NE(reshuffle, log.end());
    ASSERT_NE(reshuffle + 1, log.end());
    std::string listed;
    for (const Cell cell : LockedCells(driver.Get().GetGame().Locked())) {
        listed += (listed.empty() ? "" : ",") + CellText(cell);
    }
    EXPECT_EQ(*(reshuffle + 1), R"({"event":"locked","cells":[)" + listed + R"(],"tick":)" +
                                    std::to_string(kStartMs) + "}");
    EXPECT_EQ(driver.Get().GetGame().Locked().count(), static_cast<size_t>(kMaxLocks));
}

TEST(PracticeRefusal, NoLockedEventWithoutLocks) {
    SessionDriver driver;
    Options options = LockedOptions();
    options.locks = 0;
    driver.Start(options);
    EXPECT_EQ(driver.Count(R"("event":"locked")"), 0);
    EXPECT_NE(driver.Log().front().find(R"("locked":0,"second_click_ms":0,)"), std::string::npos);
}

// The cells whose tile's top-left corner the picture covers with something over the tiles.
std::vector<Cell> ClampedCells(const BoardPicture& picture) {
    constexpr int kCorner = 3;
    std::vector<Cell> cells;
    for (int i = 0; i < kCellCount; ++i) {
        const Cell cell{i / kBoardSize, i % kBoardSize};
        const Rect tile = TileRect(cell, kFrame);
        const Rect corner{tile.left, tile.top, tile.left + kCorner, tile.top + kCorner};
        for (const ColourRect& spot : picture.over) {
            if (!Intersection(spot.rect, corner).Empty()) {
                cells.push_back(cell);
                break;
            }
        }
    }
    return cells;
}

TEST(PracticeRefusal, ClampsShowAtRestAndOverAShakingPairButNotWhileAMoveAnimates) {
    SessionDriver driver;
    const TileSwap swap = StartWithLockedLine(driver, LockedOptions());
    Session& session = driver.Get();
    const std::vector<Cell> locked = LockedCells(session.GetGame().Locked());
    EXPECT_EQ(ClampedCells(session.Picture(kFrame, kStartMs)), locked);

    driver.Press(swap.first, kStartMs);
    driver.Press(swap.second, kStartMs);
    ASSERT_TRUE(session.Animating());
    session.OnTick(kStartMs + kFrameMs);
    EXPECT_EQ(ClampedCells(session.Picture(kFrame, kStartMs + kFrameMs)), locked)
        << "the clamps hold still while the pair shakes";

    const std::uint64_t rest = kStartMs + kShakeMs;
    session.OnTick(rest);
    ASSERT_FALSE(session.Animating());
    const std::vector<TileSwap> free =
        FreeSwaps(session.GetGame().GetBoard(), session.GetGame().Locked());
    ASSERT_FALSE(free.empty());
    driver.Press(free.front().first, rest);
    driver.Press(free.front().second, rest);
    ASSERT_TRUE(session.Animating());
    EXPECT_TRUE(ClampedCells(session.Picture(kFrame, rest)).empty())
        << "tiles on their way show no clamps";
}

}  // namespace
}  // namespace practice
