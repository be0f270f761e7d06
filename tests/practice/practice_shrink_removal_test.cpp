#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "animation.h"
#include "board_maker.h"
#include "floaters.h"
#include "game.h"
#include "gravity.h"
#include "locks.h"
#include "move_stages.h"
#include "palette.h"
#include "picture.h"
#include "played_move.h"
#include "practice_session_driver.h"
#include "rng.h"
#include "shrink_removal.h"

namespace practice {
namespace {

constexpr Frame kWineFrame{4, 23};
constexpr std::uint64_t kSwapMs = 100;
constexpr double kHalfPixel = 0.5;
constexpr double kExact = 1e-9;
constexpr int kLineRows = 3;  // the calm move clears three tiles of column 3

// At rest; swapping (3,4) into (3,3) makes a column of three 1s in column 3, rows 1 to 3.
const std::vector<std::string> kOneMove = {
    "01234567", "12315670", "23416701", "34561012", "45670123", "56701234", "67012345", "70123456",
};
// A seed whose refill after that swap makes no further line.
constexpr std::uint64_t kCalmSeed = 1;

PlayedMove PlayOneMove() {
    Game game(Board::FromRows(kOneMove), kCalmSeed, kMaxKinds);
    return Play(game, {3, 4}, {3, 3});
}

MoveAnimation ShrinkAnimation(const Board& before, Cell a, Cell b, const MoveResult& move) {
    static const KindColours palette;
    TimedStages timed = ShrinkStages(before, a, b, move, palette, kSwapMs);
    return MoveAnimation(std::move(timed.stages), timed.stageMs);
}

MoveAnimation ShrinkAnimation(const PlayedMove& played) {
    return ShrinkAnimation(played.before, played.from, played.to, played.move);
}

std::vector<TileSprite> Sorted(std::vector<TileSprite> tiles) {
    std::sort(tiles.begin(), tiles.end(), [](const TileSprite& a, const TileSprite& b) {
        return std::tie(a.rect.top, a.rect.left, a.rect.right, a.colour) <
               std::tie(b.rect.top, b.rect.left, b.rect.right, b.colour);
    });
    return tiles;
}

Rect Tile(Cell cell) { return TileRect(cell, kWineFrame); }

int Side(const TileSprite& tile) { return tile.rect.right - tile.rect.left; }

// A whole-sized tile of the colour that has fallen about `pixels` from `start`.
bool ShowsFallen(const std::vector<TileSprite>& tiles, const Rect& start, double pixels,
                 std::uint32_t colour) {
    return std::any_of(tiles.begin(), tiles.end(), [&](const TileSprite& tile) {
        return tile.colour == colour && Side(tile) == kTileSize && tile.rect.left == start.left &&
               std::abs(tile.rect.top - start.top - pixels) <= kHalfPixel &&
               tile.shown == Intersection(tile.rect, BoardRect(kWineFrame));
    });
}

TEST(PracticeGravity, FallsFromRestByHalfGTimesTheTimeSquared) {
    struct Case {
        double ms;
        double pixels;
    };
    for (const Case c :
         {Case{0, 0}, Case{20, 0.5}, Case{40, 2}, Case{60, 4.5}, Case{80, 8}, Case{200, 50}}) {
        EXPECT_NEAR(GravityDrop(c.ms), c.pixels, kExact) << c.ms << " ms";
    }
    // One cell in about 196 ms, eight in about 554: not in proportion.
    EXPECT_EQ(GravityFallMs(kCellPitch), 196u);
    EXPECT_EQ(GravityFallMs(kBoardSize * kCellPitch), 555u);
    for (int cells = 1; cells <= kBoardSize; ++cells) {
        const std::uint64_t ms = GravityFallMs(cells * kCellPitch);
        EXPECT_GE(GravityDrop(static_cast<double>(ms)), cells * kCellPitch);
        EXPECT_LT(GravityDrop(static_cast<double>(ms - 1)), cells * kCellPitch);
    }
}

TEST(PracticeShrinkRemoval, ThePauseHoldsTheSwappedBoardStillWithItsLine) {
    const PlayedMove played = PlayOneMove();
    const MoveAnimation animation = ShrinkAnimation(played);
    const std::vector<TileSprite> swapped =
        Sorted(BoardTiles(played.move.steps.front(), kWineFrame));
    for (std::uint64_t ms = kSwapMs; ms < kSwapMs + kShrinkPauseMs; ++ms) {
        ASSERT_EQ(Sorted(animation.TilesAt(ms, kWineFrame)), swapped) << ms << " ms";
    }
    EXPECT_NE(Sorted(animation.TilesAt(kSwapMs + kShrinkPauseMs + kFrameMs, kWineFrame)), swapped)
        << "the clearing starts right after the pause";
}

TEST(PracticeShrinkRemoval, ClearedTilesShrinkToTheirCentresInTheirOwnColourThenGo) {
    const PlayedMove played = PlayOneMove();
    const MoveAnimation animation = ShrinkAnimation(played);
    const std::uint64_t clearing = kSwapMs + kShrinkPauseMs;
    const std::uint32_t green = kTileColours[1];
    for (const std::uint64_t t : {0, 25, 50, 75, 95}) {
        SCOPED_TRACE(std::to_string(t) + " ms into the clearing");
        const std::vector<TileSprite> tiles = animation.TilesAt(clearing + t, kWineFrame);
        const long side = std::lround(kTileSize * (1 - static_cast<double>(t) / kShrinkMs));
        for (int row = 1; row <= kLineRows; ++row) {
            const Rect cell = Tile({row, 3});
            // Centred on the cell's tile, to the half pixel an odd side leaves.
            const auto shrunk = std::find_if(tiles.begin(), tiles.end(), [&](const TileSprite& s) {
                return s.colour == green &&
                       std::abs(s.rect.left + s.rect.right - cell.left - cell.right) <= 1 &&
                       std::abs(s.rect.top + s.rect.bottom - cell.top - cell.bottom) <= 1;
            });
            ASSERT_NE(shrunk, tiles.end()) << "row " << row;
            EXPECT_NEAR(Side(*shrunk), side, 1);
            EXPECT_EQ(shrunk->rect.bottom - shrunk->rect.top, Side(*shrunk));
        }
    }
    for (std::uint64_t t = kShrinkMs; t < kShrinkMs + kFrameMs; ++t) {
        for (const TileSprite& tile : animation.TilesAt(clearing + t, kWineFrame)) {
            EXPECT_EQ(Side(tile), kTileSize) << "gone once shrunk, " << t << " ms";
        }
    }
}

TEST(PracticeShrinkRemoval, TilesFallFromRestUnderGravityAndStopExactlyOnTheirCells) {
    const PlayedMove played = PlayOneMove();
    const MoveAnimation animation = ShrinkAnimation(played);
    const std::uint64_t clearing = kSwapMs + kShrinkPauseMs;
    const int fall = kLineRows * kCellPitch;
    const std::uint64_t fallMs = GravityFallMs(fall);
    const Rect above = Tile({0, 3});
    struct Case {
        std::uint64_t ms;
        double pixels;
    };
    for (const Case c : {Case{0, 0}, Case{20, 0.5}, Case{40, 2}, Case{60, 4.5}, Case{80, 8},
                         Case{200, 50}, Case{300, 112.5}}) {
        SCOPED_TRACE(std::to_string(c.ms) + " ms into the fall");
        const std::vector<TileSprite> tiles = animation.TilesAt(clearing + c.ms, kWineFrame);
        // The tile above the line, and the lowest new one dropping in above the board.
        EXPECT_TRUE(ShowsFallen(tiles, above, c.pixels, kTileColours[played.before.At({0, 3})]));
        // It shows once it has come a pixel into the board.
        if (c.pixels >= 1) {
            EXPECT_TRUE(ShowsFallen(tiles, Tile({-1, 3}), c.pixels,
                                    kTileColours[played.settled.At({2, 3})]));
        }
    }
    // The fall is the clearing's length; every tile lands exactly on its cell.
    EXPECT_EQ(animation.LengthMs(), clearing + fallMs);
    EXPECT_EQ(ShrinkClearingStageMs(played.move, 0), fallMs);
    EXPECT_NE(Sorted(animation.TilesAt(clearing + fallMs - 2, kWineFrame)),
              Sorted(BoardTiles(played.settled, kWineFrame)));
    EXPECT_EQ(Sorted(animation.TilesAt(animation.LengthMs(), kWineFrame)),
              Sorted(BoardTiles(played.settled, kWineFrame)));
}

// Moves on many boards, cascades and reshuffles included: tiles never overlap (so none falls
// past its cell onto the one below), and the animation ends on the settled board.
TEST(PracticeShrinkRemoval, EveryMoveRepeatsPauseShrinkAndFallAndEndsOnTheSettledBoard) {
    constexpr std::uint64_t kSeeds = 40;
    int cascading = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Rng rng(seed);
        Game game(NewBoard(rng, kMinKinds), seed, kMinKinds);
        const Board before = game.GetBoard();
        const TileSwap swap = FreeSwaps(before).front();
        game.Click(swap.first);
        const MoveResult move = game.Click(swap.second).move;
        cascading += move.cascades > 1 ? 1 : 0;
        const MoveAnimation animation = ShrinkAnimation(before, swap.first, swap.second, move);
        std::uint64_t length = kSwapMs + (move.reshuffled ? kSwapMs : 0);
        for (int cascade = 0; cascade < move.cascades; ++cascade) {
            length += kShrinkPauseMs + ShrinkClearingStageMs(move, cascade);
        }
        EXPECT_EQ(animation.LengthMs(), length);
        const std::vector<std::uint64_t> starts = ShrinkClearingStartsMs(move, kSwapMs);
        ASSERT_EQ(starts.size(), static_cast<size_t>(move.cascades));
        EXPECT_EQ(starts.front(), kSwapMs + kShrinkPauseMs);
        for (std::uint64_t ms = kSwapMs; ms < animation.LengthMs(); ms += kFrameMs / 2) {
            const std::vector<TileSprite> tiles = animation.TilesAt(ms, kWineFrame);
            for (size_t i = 0; i < tiles.size(); ++i) {
                for (size_t j = i + 1; j < tiles.size(); ++j) {
                    ASSERT_TRUE(Intersection(tiles[i].rect, tiles[j].rect).Empty())
                        << ms << " ms: tiles " << i << " and " << j;
                }
            }
        }
        EXPECT_EQ(Sorted(animation.TilesAt(animation.LengthMs(), kWineFrame)),
                  Sorted(BoardTiles(game.GetBoard(), kWineFrame)));
    }
    EXPECT_GT(cascading, 0) << "some moves cascade";
}

// A shrinking tile is the same tile drawn smaller, down to a single pixel, in every style.
TEST(PracticeShrinkRemoval, ShrunkTilesDrawOnlyInsideTheirSmallerSquare) {
    const std::uint32_t colour = kTileColours[2];
    const Rect cell = Tile({3, 3});
    const Point sampleOffset = SampleOffsetInTile(kWineFrame, {});
    for (const TileStyle style : {TileStyle::kGem, TileStyle::kFlat, TileStyle::kPicture}) {
        for (int side = 1; side <= kTileSize; ++side) {
            SCOPED_TRACE("style " + std::to_string(static_cast<int>(style)) + " side " +
                         std::to_string(side));
            const int inset = (kTileSize - side) / 2;
            const Rect rect{cell.left + inset, cell.top + inset, cell.left + inset + side,
                            cell.top + inset + side};
            Canvas canvas(cell);
            canvas.Fill(cell, kBoardFrameColour);
            canvas.DrawTile({rect, rect, colour}, {style, kTileSize}, sampleOffset);
            int painted = 0;
            for (int y = cell.top; y < cell.bottom; ++y) {
                for (int x = cell.left; x < cell.right; ++x) {
                    const bool changed = canvas.At({x, y}) != kBoardFrameColour;
                    ASSERT_TRUE(!changed || rect.Contains({x, y})) << x << "," << y;
                    painted += changed ? 1 : 0;
                }
            }
            EXPECT_EQ(painted, side * side);
        }
    }
}

TEST(PracticeShrinkRemoval, NeedsSmoothFramesAndAnAnimation) {
    struct Case {
        RemovalStyle removal;
        AnimationStyle animation;
        int animationMs;
        bool shrinks;
    };
    for (const Case c : {Case{RemovalStyle::kShrink, AnimationStyle::kSmooth, 100, true},
                         Case{RemovalStyle::kShrink, AnimationStyle::kSteps, 100, false},
                         Case{RemovalStyle::kShrink, AnimationStyle::kSmooth, 0, false},
                         Case{RemovalStyle::kFade, AnimationStyle::kSmooth, 100, false}}) {
        Options options;
        options.removal = c.removal;
        options.animation = c.animation;
        options.animationMs = c.animationMs;
        EXPECT_EQ(ShrinksCleared(options), c.shrinks);
    }
}

// Through the session: presses are ignored until the last fall has landed, and only then
// does the board rest; the score text starts as the tiles start to shrink.
TEST(PracticeShrinkRemoval, TheBoardRestsOnlyAfterTheLastFall) {
    constexpr std::uint64_t kSeed = 5;
    Options options;
    options.ready = ReadyMode::kNone;
    options.seed = kSeed;
    options.animationMs = static_cast<int>(kSwapMs);
    options.animation = AnimationStyle::kSmooth;
    options.removal = RemovalStyle::kShrink;
    options.floaters = Floaters::kText;
    SessionDriver driver;
    driver.Start(options);
    // The same game played alongside tells how long the move's animation is.
    Game game(kSeed, KindMix{options.kinds, 0, 0});
    const TileSwap swap = FreeSwaps(game.GetBoard()).front();
    const Board before = game.GetBoard();
    game.Click(swap.first);
    const MoveResult move = game.Click(swap.second).move;
    const std::uint64_t length = ShrinkAnimation(before, swap.first, swap.second, move).LengthMs();
    const std::uint64_t moveMs = SessionDriver::kStartMs + kSwapMs;
    driver.Press(swap.first, moveMs);
    driver.Press(swap.second, moveMs);
    ASSERT_TRUE(driver.Get().Animating());
    const std::string rest = R"("event":"rest","after":"move")";
    const std::uint64_t clearing = moveMs + kSwapMs + kShrinkPauseMs;
    EXPECT_TRUE(driver.Get().FloatersAt(SessionDriver::kFrame, clearing - 1).texts.empty());
    EXPECT_EQ(driver.Get().FloatersAt(SessionDriver::kFrame, clearing).texts.size(), 1u);
    int ignored = 0;
    for (std::uint64_t now = moveMs; now < moveMs + length; now += kFrameMs / 2) {
        driver.Get().OnTick(now);
        ASSERT_EQ(driver.Count(rest), 0) << now - moveMs << " ms into " << length;
        driver.Press(swap.first, now);
        EXPECT_EQ(driver.Count(R"("event":"ignored","reason":"animating")"), ++ignored);
    }
    driver.Get().OnTick(moveMs + length);
    EXPECT_EQ(driver.Lines(rest), std::vector<std::string>{"{" + std::string(rest) + ",\"tick\":" +
                                                           std::to_string(moveMs + length) + "}"});
}

}  // namespace
}  // namespace practice
