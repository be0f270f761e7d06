#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "animation.h"
#include "board_maker.h"
#include "decoration.h"
#include "game.h"
#include "idle_sweep.h"
#include "locks.h"
#include "move_stages.h"
#include "options.h"
#include "rng.h"
#include "shrink_removal.h"
#include "tile_colours.h"

namespace practice {
namespace {

constexpr std::uint64_t kSeed = 31;
constexpr std::uint64_t kStageMs = 120;
constexpr Frame kFrames[] = {{4, 23}, {3, 29}, {0, 0}};
constexpr int kSizes[] = {kMinTileSize, kDefaultTileSize, kMaxTileSize};
// Every band position shows within a sweep when stepping by a few ms.
constexpr std::uint64_t kStepMs = 4;

IdleKinds SweepOnly() {
    IdleKinds kinds;
    kinds.sweep = true;
    return kinds;
}

struct Scene {
    std::vector<TileSprite> tiles;
    IdleScene scene;
};

Scene MakeScene(const std::vector<TileSprite>& tiles, Frame frame, const TileLook& look,
                std::uint64_t ms) {
    Scene at{tiles, {}};
    at.scene.kinds = SweepOnly();
    at.scene.seed = kSeed;
    at.scene.ms = ms;
    at.scene.frame = frame;
    at.scene.look = look;
    return at;
}

std::vector<ColourRect> BandsAt(const Scene& at) {
    IdleScene scene = at.scene;
    scene.tiles = at.tiles;
    return SweepBands(scene);
}

// The sample point's row of the cell and everything below it within the keep-out square:
// no band may come there.
Rect Forbidden(Cell cell, Frame frame) {
    const Rect square = KeepOutSquare(cell, frame);
    const int row = SamplePointInClient(cell, frame).y;
    return {square.left, row - kSweepClearance + 1, square.right, square.bottom};
}

// The square's part above the sample point, which the sweep may enter.
Rect Allowed(Cell cell, Frame frame) {
    const Rect square = KeepOutSquare(cell, frame);
    return {square.left, square.top, square.right, SamplePointInClient(cell, frame).y};
}

Cell CellNumber(int i) { return {i / kBoardSize, i % kBoardSize}; }

Board SomeBoard() {
    Rng rng(kSeed);
    return NewBoard(rng, kDefaultKinds);
}

// The board at rest and a move's smooth animations over it, fading and shrinking, to sweep
// over still, moving and shrinking tiles.
std::vector<std::vector<TileSprite>> TileSets(Frame frame, const TileLook& look) {
    static const KindColours palette;
    Game game(SomeBoard(), kSeed, kDefaultKinds);
    const Board before = game.GetBoard();
    const TileSwap swap = FreeSwaps(before).front();
    game.Click(swap.first);
    const MoveResult move = game.Click(swap.second).move;
    const MoveAnimation animation(SmoothStages(before, swap.first, swap.second, move), kStageMs);
    TimedStages timed = ShrinkStages(before, swap.first, swap.second, move, palette, kStageMs);
    const MoveAnimation shrinking(std::move(timed.stages), timed.stageMs);
    std::vector<std::vector<TileSprite>> sets = {BoardTiles(before, frame, look, palette)};
    for (const MoveAnimation* moving : {&animation, &shrinking}) {
        for (std::uint64_t ms = 0; ms < moving->LengthMs(); ms += kFrameMs) {
            sets.push_back(moving->TilesAt(ms, frame, look));
        }
    }
    return sets;
}

TEST(PracticeIdleSweep, NeverReachesASamplePointsRowNorBelowItInItsSquare) {
    for (const Frame frame : kFrames) {
        for (const int size : kSizes) {
            SCOPED_TRACE("frame " + std::to_string(frame.x) + "," + std::to_string(frame.y) +
                         " size " + std::to_string(size));
            const TileLook look{TileStyle::kGem, size};
            const std::vector<std::vector<TileSprite>> sets = TileSets(frame, look);
            int drawn = 0;
            for (std::uint64_t ms = 0; ms < kSweepPeriodMs * 2; ms += kStepMs) {
                const Scene at = MakeScene(sets[(ms / kStepMs) % sets.size()], frame, look, ms);
                for (const ColourRect& band : BandsAt(at)) {
                    ++drawn;
                    ASSERT_FALSE(IsTableColour(band.colour));
                    for (int i = 0; i < kCellCount; ++i) {
                        const Cell cell = CellNumber(i);
                        ASSERT_TRUE(Intersection(band.rect, Forbidden(cell, frame)).Empty())
                            << ms << " ms, cell " << cell.row << "," << cell.column;
                        // Inside a square only the part above its sample point's row.
                        const Rect inSquare = Intersection(band.rect, KeepOutSquare(cell, frame));
                        if (inSquare.Empty()) continue;
                        ASSERT_EQ(Intersection(inSquare, Allowed(cell, frame)), inSquare);
                    }
                }
            }
            EXPECT_GT(drawn, 0);
        }
    }
}

TEST(PracticeIdleSweep, SweepsFromTheTilesTopDownToTwoPixelsAboveItsSampleRow) {
    static const KindColours palette;
    for (const Frame frame : kFrames) {
        const TileLook look{};
        const std::vector<TileSprite> tiles = BoardTiles(SomeBoard(), frame, look, palette);
        const Cell cell{3, 5};
        const Rect tile = TileRect(cell, frame, look);
        const int sampleRow = SamplePointInClient(cell, frame).y;
        int highest = sampleRow;
        int lowest = tile.top;
        bool insideTheSquare = false;
        for (std::uint64_t ms = 0; ms < kSweepPeriodMs; ++ms) {
            for (const ColourRect& band : BandsAt(MakeScene(tiles, frame, look, ms))) {
                if (Intersection(band.rect, tile).Empty()) continue;
                EXPECT_EQ(band.colour, kSweepColour);
                EXPECT_EQ(Intersection(band.rect, tile), band.rect) << "within its tile";
                highest = std::min(highest, band.rect.top);
                lowest = std::max(lowest, band.rect.bottom - 1);
                insideTheSquare |= !Intersection(band.rect, Allowed(cell, frame)).Empty();
            }
        }
        EXPECT_EQ(highest, tile.top);
        EXPECT_EQ(lowest, sampleRow - kSweepClearance);
        EXPECT_TRUE(insideTheSquare) << "it crosses the pixels just above the sample point";
    }
}

TEST(PracticeIdleSweep, EachTileSweepsOnItsOwnClockOnceAPeriod) {
    static const KindColours palette;
    constexpr Frame kFrame{4, 23};
    std::set<std::uint64_t> phases;
    for (int i = 0; i < kCellCount; ++i) phases.insert(SweepPhaseMs(kSeed, CellNumber(i)));
    EXPECT_GT(phases.size(), static_cast<size_t>(kCellCount * 3 / 4));
    EXPECT_NE(SweepPhaseMs(kSeed, {0, 0}), SweepPhaseMs(kSeed + 1, {0, 0}));
    const std::vector<TileSprite> tiles = BoardTiles(SomeBoard(), kFrame, {}, palette);
    // Each tile shows a band kSweepMs of each period; never all tiles at once.
    std::vector<int> shownMs(kCellCount, 0);
    for (std::uint64_t ms = 0; ms < kSweepPeriodMs; ++ms) {
        std::set<int> swept;
        for (const ColourRect& band : BandsAt(MakeScene(tiles, kFrame, {}, ms))) {
            for (int i = 0; i < kCellCount; ++i) {
                if (!Intersection(band.rect, TileRect(CellNumber(i), kFrame)).Empty()) {
                    swept.insert(i);
                }
            }
        }
        for (const int i : swept) ++shownMs[static_cast<size_t>(i)];
        EXPECT_LT(swept.size(), static_cast<size_t>(kCellCount)) << ms << " ms";
    }
    for (int i = 0; i < kCellCount; ++i) {
        EXPECT_EQ(shownMs[static_cast<size_t>(i)], static_cast<int>(kSweepMs)) << "tile " << i;
    }
}

TEST(PracticeIdleSweep, IsAKindOfItsOwnThatAllLeavesOut) {
    struct Case {
        const char* idle;
        bool sweep;
        bool glint;
    };
    for (const Case c : {Case{"all", false, true}, Case{"sweep", true, false},
                         Case{"glint,sweep", true, true}, Case{"none", false, false}}) {
        const ParsedOptions parsed = ParseOptions({"--idle", c.idle});
        ASSERT_EQ(parsed.error, "") << c.idle;
        EXPECT_EQ(parsed.options.idle.sweep, c.sweep) << c.idle;
        EXPECT_EQ(parsed.options.idle.glint, c.glint) << c.idle;
    }
    EXPECT_EQ(IdleKindNames(SweepOnly()), std::vector<std::string>{"sweep"});
    EXPECT_TRUE(SweepOnly().Any());
    // Decoration draws it only when asked.
    static const KindColours palette;
    constexpr Frame kFrame{4, 23};
    const std::vector<TileSprite> tiles = BoardTiles(SomeBoard(), kFrame, {}, palette);
    Scene at = MakeScene(tiles, kFrame, {}, 0);
    at.scene.tiles = at.tiles;
    const auto sweeps = [](const std::vector<ColourRect>& rects) {
        return std::count_if(rects.begin(), rects.end(),
                             [](const ColourRect& r) { return r.colour == kSweepColour; });
    };
    EXPECT_GT(sweeps(Decorate(at.scene).over), 0);
    at.scene.kinds = ParseOptions({"--idle", "all"}).options.idle;
    EXPECT_EQ(sweeps(Decorate(at.scene).over), 0);
}

}  // namespace
}  // namespace practice
