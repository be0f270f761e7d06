#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "animation.h"
#include "board_maker.h"
#include "game.h"
#include "move_stages.h"
#include "palette.h"
#include "played_move.h"

namespace practice {

// Failures print tiles as rectangles (whole, then shown) and colours.
void PrintTo(const TileSprite& tile, std::ostream* out) {
    *out << '[' << tile.rect.left << ',' << tile.rect.top << ' ' << tile.rect.right << ','
         << tile.rect.bottom << " shown " << tile.shown.left << ',' << tile.shown.top << ' '
         << tile.shown.right << ',' << tile.shown.bottom << " #" << std::hex << tile.colour
         << std::dec << ']';
}

namespace {

constexpr Frame kWineFrame{4, 23};
constexpr std::uint64_t kStageMs = 100;
constexpr std::uint64_t kHalfStageMs = kStageMs / 2;
constexpr int kHalfPitch = kCellPitch / 2;

// At rest; swapping (3,4) into (3,3) makes a column of three 1s in column 3, rows 1 to 3.
const std::vector<std::string> kOneMove = {
    "01234567", "12315670", "23416701", "34561012", "45670123", "56701234", "67012345", "70123456",
};
// A seed whose refill after that swap makes no further line.
constexpr std::uint64_t kCalmSeed = 1;

Rect Shifted(Rect rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

Rect Tile(Cell cell) { return TileRect(cell, kWineFrame); }

// A tile shown whole.
TileSprite Whole(Rect rect, std::uint32_t colour) { return {rect, rect, colour}; }

// What the screen shows does not depend on the order of tiles that do not overlap.
std::vector<TileSprite> Sorted(std::vector<TileSprite> tiles) {
    std::sort(tiles.begin(), tiles.end(), [](const TileSprite& a, const TileSprite& b) {
        return std::tie(a.rect.top, a.rect.left, a.colour) <
               std::tie(b.rect.top, b.rect.left, b.colour);
    });
    return tiles;
}

bool Shows(const std::vector<TileSprite>& tiles, const TileSprite& tile) {
    return std::find(tiles.begin(), tiles.end(), tile) != tiles.end();
}

// Each tile whole in size, shown only where it lies inside the board.
bool InsideBoard(const std::vector<TileSprite>& tiles) {
    const Rect board = BoardRect(kWineFrame);
    return std::all_of(tiles.begin(), tiles.end(), [&](const TileSprite& tile) {
        return tile.rect.right - tile.rect.left == kTileSize &&
               tile.rect.bottom - tile.rect.top == kTileSize &&
               tile.shown == Intersection(tile.rect, board) && !tile.shown.Empty();
    });
}

PlayedMove PlayOneMove() {
    Game game(Board::FromRows(kOneMove), kCalmSeed, kMaxKinds);
    return Play(game, {3, 4}, {3, 3});
}

struct Seen {
    const char* what;
    std::uint64_t elapsedMs;
    TileSprite tile;
};

TEST(PracticeSmoothAnimation, ShowsTheSwapTheFadeAndTheFallAtTheirTimes) {
    const PlayedMove played = PlayOneMove();
    ASSERT_EQ(played.move.cascades, 1);
    ASSERT_FALSE(played.move.reshuffled);
    const MoveAnimation animation(SmoothStages(played.before, played.from, played.to, played.move),
                                  kStageMs);
    const std::uint32_t green = kTileColours[1];
    // Halfway, channel by channel, from green 3C B4 4B to the board's 3A 3D 4A.
    const std::uint32_t halfFadedGreen = Colour(0x3B, 0x78, 0x4A);
    const std::uint32_t above = kTileColours[played.before.At({0, 3})];
    const Rect boardTop = BoardRect(kWineFrame);
    const Rect top = Tile({0, 3});
    const std::vector<Seen> cases = {
        {"the swap starts from the board before", 0, Whole(Tile({3, 4}), green)},
        {"swapped tiles pass halfway", kHalfStageMs,
         Whole(Shifted(Tile({3, 4}), -kHalfPitch, 0), green)},
        {"its partner halfway the other way", kHalfStageMs,
         Whole(Shifted(Tile({3, 3}), kHalfPitch, 0), kTileColours[played.before.At({3, 3})])},
        {"the line shows whole as the fade starts", kStageMs, Whole(Tile({1, 3}), green)},
        {"the line is half faded", kStageMs + kHalfStageMs, Whole(Tile({2, 3}), halfFadedGreen)},
        {"a tile off the line stays", kStageMs + kHalfStageMs, Whole(Tile({0, 3}), above)},
        {"the tile above falls halfway down its three rows", 2 * kStageMs + kHalfStageMs,
         Whole(Shifted(top, 0, 3 * kHalfPitch), above)},
        {"the lowest new tile drops in halfway", 2 * kStageMs + kHalfStageMs,
         Whole(Shifted(top, 0, kHalfPitch), kTileColours[played.settled.At({2, 3})])},
        {"the next new tile is cut at the board's top",
         2 * kStageMs + kHalfStageMs,
         {Shifted(top, 0, -kHalfPitch),
          {top.left, boardTop.top, top.right, top.bottom - kHalfPitch},
          kTileColours[played.settled.At({1, 3})]}},
    };
    for (const Seen& seen : cases) {
        SCOPED_TRACE(seen.what);
        const std::vector<TileSprite> tiles = animation.TilesAt(seen.elapsedMs, kWineFrame);
        EXPECT_TRUE(Shows(tiles, seen.tile));
        EXPECT_TRUE(InsideBoard(tiles));
    }
    EXPECT_EQ(animation.LengthMs(), 3 * kStageMs);
    EXPECT_EQ(Sorted(animation.TilesAt(animation.LengthMs(), kWineFrame)),
              Sorted(BoardTiles(played.settled, kWineFrame)));
}

TEST(PracticeSmoothAnimation, EveryMoveEndsOnTheSettledBoardAndStaysOnTheBoard) {
    constexpr std::uint64_t kSeeds = 40;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Rng rng(seed);
        Game game(NewBoard(rng, kMinKinds), seed, kMinKinds);
        const Board before = game.GetBoard();
        Cell from{};
        Cell to{};
        for (int i = 0; i < kCellCount && !IsValidSwap(before, from, to); ++i) {
            from = {i / kBoardSize, i % kBoardSize};
            to = {from.row, from.column + 1};
            if (!IsValidSwap(before, from, to)) to = {from.row + 1, from.column};
        }
        game.Click(from);
        const MoveResult move = game.Click(to).move;
        const MoveAnimation animation(SmoothStages(before, from, to, move), kStageMs);
        // A swap, a fade and a fall per cascade, and a blend when the board was reshuffled.
        EXPECT_EQ(animation.LengthMs(),
                  kStageMs * (1 + 2 * static_cast<std::uint64_t>(move.cascades) +
                              (move.reshuffled ? 1 : 0)));
        for (std::uint64_t ms = 0; ms < animation.LengthMs(); ms += kFrameMs) {
            EXPECT_TRUE(InsideBoard(animation.TilesAt(ms, kWineFrame))) << ms << " ms";
        }
        EXPECT_EQ(Sorted(animation.TilesAt(animation.LengthMs(), kWineFrame)),
                  Sorted(BoardTiles(game.GetBoard(), kWineFrame)));
    }
}

TEST(PracticeSmoothAnimation, AReshuffleBlendsEachTileIntoItsNewColour) {
    const PlayedMove played = PlayOneMove();
    MoveResult move = played.move;
    Board reshuffled = played.settled;
    reshuffled.Swap({7, 0}, {7, 1});
    move.steps.push_back(reshuffled);
    move.reshuffled = true;
    const MoveAnimation animation(SmoothStages(played.before, played.from, played.to, move),
                                  kStageMs);
    ASSERT_EQ(animation.LengthMs(), 4 * kStageMs);
    const std::uint32_t from = kTileColours[played.settled.At({7, 0})];
    const std::uint32_t to = kTileColours[reshuffled.At({7, 0})];
    EXPECT_TRUE(Shows(animation.TilesAt(3 * kStageMs, kWineFrame), Whole(Tile({7, 0}), from)));
    EXPECT_TRUE(Shows(animation.TilesAt(3 * kStageMs + kHalfStageMs, kWineFrame),
                      Whole(Tile({7, 0}), BlendColour(from, to, 0.5))));
    EXPECT_EQ(Sorted(animation.TilesAt(animation.LengthMs(), kWineFrame)),
              Sorted(BoardTiles(reshuffled, kWineFrame)));
}

TEST(PracticeStepAnimation, HoldsEachRecordedBoardButTheSettledOneForAStage) {
    const PlayedMove played = PlayOneMove();
    const MoveAnimation animation(StepStages(played.move), kStageMs);
    // Swapped, cleared and fallen; the refilled board is the settled one.
    ASSERT_EQ(played.move.steps.size(), 4u);
    EXPECT_EQ(animation.LengthMs(), 3 * kStageMs);
    for (size_t i = 0; i + 1 < played.move.steps.size(); ++i) {
        SCOPED_TRACE("stage " + std::to_string(i));
        const std::vector<TileSprite> board = BoardTiles(played.move.steps[i], kWineFrame);
        EXPECT_EQ(animation.TilesAt(i * kStageMs, kWineFrame), board);
        EXPECT_EQ(animation.TilesAt(i * kStageMs + kStageMs - 1, kWineFrame), board);
    }
}

TEST(PracticeBlendColour, MovesEachChannelOnItsOwn) {
    EXPECT_EQ(BlendColour(Colour(0, 100, 200), Colour(200, 100, 0), 0.0), Colour(0, 100, 200));
    EXPECT_EQ(BlendColour(Colour(0, 100, 200), Colour(200, 100, 0), 0.25), Colour(50, 100, 150));
    EXPECT_EQ(BlendColour(Colour(0, 100, 200), Colour(200, 100, 0), 1.0), Colour(200, 100, 0));
}

}  // namespace
}  // namespace practice
