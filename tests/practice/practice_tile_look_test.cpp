#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "animation.h"
#include "board_maker.h"
#include "decoration.h"
#include "gem.h"
#include "layout.h"
#include "palette.h"
#include "picture.h"
#include "rng.h"
#include "tile_colours.h"
#include "tile_picture.h"

namespace practice {
namespace {

// Frames seen or expected: Wine with and without a sizing border, Windows 10 and 11 with
// and without one, a large caption, and no frame at all.
const Frame kFrames[] = {{3, 22}, {4, 23}, {3, 26}, {8, 31}, {8, 40}, {0, 0}};
const TileStyle kStyles[] = {TileStyle::kGem, TileStyle::kFlat, TileStyle::kPicture};
// The helper may read a pixel this far off the sample point and still sees the table.
constexpr int kSampleMargin = 4;
constexpr int kMaxFrameX = 4;
constexpr int kMaxFrameY = 29;
constexpr int kPatchSide = 2 * kPatchReach + 1;

Board SomeBoard(std::uint64_t seed, const KindMix& mix = KindMix{kMaxKinds, kMaxSpecialKinds, 0}) {
    Rng rng(seed);
    return NewBoard(rng, mix);
}

Canvas Drawn(const Board& board, Frame frame, const TileLook& look,
             const KindColours& colours = KindColours()) {
    Canvas canvas(BoardRect(frame));
    BoardPicture picture;
    picture.look = look;
    picture.tiles = BoardTiles(board, frame, look, colours);
    DrawBoard(canvas, picture, frame);
    return canvas;
}

std::string Name(TileStyle style) {
    return style == TileStyle::kGem ? "gem" : style == TileStyle::kFlat ? "flat" : "picture";
}

TEST(PracticeTileLook, EveryStyleAndSizeHoldsBothPointsOfItsCellOnTheSameGrid) {
    for (const TileStyle style : kStyles) {
        for (int size = kMinTileSize; size <= kMaxTileSize; ++size) {
            for (const Frame frame : kFrames) {
                SCOPED_TRACE(Name(style) + " " + std::to_string(size) + " frame " +
                             std::to_string(frame.x) + "," + std::to_string(frame.y));
                const TileLook look{style, size};
                for (int i = 0; i < kCellCount; ++i) {
                    const Cell cell{i / kBoardSize, i % kBoardSize};
                    const Rect tile = TileRect(cell, frame, look);
                    ASSERT_EQ(tile.right - tile.left, size);
                    ASSERT_EQ(tile.bottom - tile.top, size);
                    if (frame.y <= kMaxFrameY) {
                        ASSERT_TRUE(tile.Contains(SamplePointInClient(cell, frame)));
                    }
                    ASSERT_EQ(CellAt(ClickPoint(cell), frame), cell);
                    ASSERT_EQ(CellAt(SamplePointInClient(cell, frame), frame), cell);
                    const Rect right = TileRect({cell.row, cell.column + 1}, frame, look);
                    const Rect below = TileRect({cell.row + 1, cell.column}, frame, look);
                    ASSERT_EQ(right.left - tile.right, kCellPitch - size) << "gaps";
                    ASSERT_EQ(below.top - tile.bottom, kCellPitch - size);
                    const Rect inside = Intersection(tile, BoardRect(frame));
                    ASSERT_EQ(inside, tile) << "on the board";
                }
            }
        }
    }
}

TEST(PracticeTileLook, TheDefaultLookIsTodaysGem) {
    for (const Frame frame : kFrames) {
        for (int i = 0; i < kCellCount; ++i) {
            const Cell cell{i / kBoardSize, i % kBoardSize};
            EXPECT_EQ(TileRect(cell, frame, TileLook{}), TileRect(cell, frame));
        }
    }
    const Board board = SomeBoard(3, KindMix{});
    const Frame frame{4, 23};
    Canvas plain(BoardRect(frame));
    BoardPicture picture;
    picture.tiles = BoardTiles(board, frame);
    DrawBoard(plain, picture, frame);
    EXPECT_EQ(Drawn(board, frame, TileLook{}).Pixels(), plain.Pixels());
}

TEST(PracticeTileLook, EveryGemSizesTableHoldsEverySamplePointWithRoomToSpare) {
    const Board board = SomeBoard(3);
    for (int size = kMinTileSize; size <= kMaxTileSize; ++size) {
        const TileLook look{TileStyle::kGem, size};
        for (int fx = 0; fx <= kMaxFrameX; ++fx) {
            for (int fy = 0; fy <= kMaxFrameY; ++fy) {
                const Frame frame{fx, fy};
                const Canvas canvas = Drawn(board, frame, look);
                for (const Cell cell : {Cell{0, 0}, Cell{3, 5}, Cell{7, 7}}) {
                    const Point p = SamplePointInClient(cell, frame);
                    const Rect tile = TileRect(cell, frame, look);
                    for (int dy = -kSampleMargin; dy <= kSampleMargin; ++dy) {
                        for (int dx = -kSampleMargin; dx <= kSampleMargin; ++dx) {
                            ASSERT_EQ(GemRegionAt(p.x + dx - tile.left, p.y + dy - tile.top, size),
                                      GemRegion::kFlat)
                                << "size " << size << " frame " << fx << "," << fy;
                            ASSERT_EQ(canvas.At({p.x + dx, p.y + dy}),
                                      kTileColours[board.At(cell)]);
                        }
                    }
                }
            }
        }
    }
}

struct LookCase {
    TileStyle style;
    int size;
    friend void PrintTo(const LookCase& c, std::ostream* out) {
        *out << Name(c.style) << ' ' << c.size;
    }
};

class PracticeTileColoursTest : public ::testing::TestWithParam<LookCase> {};

// Where a kind's palette colour may show: a gem's table, a flat tile's whole face, a
// picture's 3 x 3 patch on the sample point.
bool MayShowTableColour(TileStyle style, Point p, Cell cell, Frame frame, int size) {
    const Rect tile = TileRect(cell, frame, {style, size});
    const Point sample = SamplePointInClient(cell, frame);
    switch (style) {
        case TileStyle::kGem:
            return GemRegionAt(p.x - tile.left, p.y - tile.top, size) == GemRegion::kFlat;
        case TileStyle::kFlat:
            return tile.Contains(p);
        case TileStyle::kPicture:
            return InPatch(p.x - sample.x, p.y - sample.y);
    }
    return false;
}

TEST_P(PracticeTileColoursTest, TheKindsColourShowsAtTheSamplePointAndOnlyWhereItMay) {
    const TileLook look{GetParam().style, GetParam().size};
    const KindColours colours(8);
    Board board = SomeBoard(9);
    // A few lone tiles among them: they show their own colour the same way.
    board.Set({1, 1}, kFirstLoneKind);
    board.Set({6, 3}, kLastLoneKind);
    for (const Frame frame : kFrames) {
        SCOPED_TRACE("frame " + std::to_string(frame.x) + "," + std::to_string(frame.y));
        const Canvas canvas = Drawn(board, frame, look, colours);
        std::vector<int> tableColoured(kCellCount, 0);
        const Rect& area = canvas.Area();
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const std::uint32_t colour = canvas.At({x, y});
                if (!IsTableColour(colour)) continue;
                const std::optional<Cell> cell = CellAt({x, y}, frame);
                ASSERT_TRUE(cell.has_value()) << x << "," << y;
                ASSERT_EQ(colour, colours.Of(board.At(*cell))) << x << "," << y;
                ASSERT_TRUE(MayShowTableColour(look.style, {x, y}, *cell, frame, look.size))
                    << x << "," << y;
                ++tableColoured[Index(*cell)];
            }
        }
        for (int i = 0; i < kCellCount; ++i) {
            const Cell cell{i / kBoardSize, i % kBoardSize};
            const Point p = SamplePointInClient(cell, frame);
            // Past the tallest caption the sample point may sit on the tile's very edge.
            if (frame.y > kMaxFrameY) continue;
            ASSERT_EQ(canvas.At(p), colours.Of(board.At(cell)));
            if (look.style == TileStyle::kPicture) {
                ASSERT_EQ(tableColoured[i], kPatchSide * kPatchSide) << "exactly the patch";
            }
            if (look.style == TileStyle::kFlat) {
                ASSERT_EQ(tableColoured[i], look.size * look.size) << "the whole face";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Looks, PracticeTileColoursTest,
    ::testing::Values(LookCase{TileStyle::kGem, 40}, LookCase{TileStyle::kGem, 44},
                      LookCase{TileStyle::kGem, 48}, LookCase{TileStyle::kFlat, 40},
                      LookCase{TileStyle::kFlat, 44}, LookCase{TileStyle::kFlat, 48},
                      LookCase{TileStyle::kPicture, 40}, LookCase{TileStyle::kPicture, 44},
                      LookCase{TileStyle::kPicture, 47}, LookCase{TileStyle::kPicture, 48}));

TEST(PracticeTileLook, TouchingTilesFillTheGridWithoutGaps) {
    const Board board = SomeBoard(4);
    for (const TileStyle style : kStyles) {
        const Frame frame{4, 23};
        const TileLook look{style, kMaxTileSize};
        const Canvas canvas = Drawn(board, frame, look);
        const Rect grid{TileRect({0, 0}, frame, look).left, TileRect({0, 0}, frame, look).top,
                        TileRect({7, 7}, frame, look).right, TileRect({7, 7}, frame, look).bottom};
        EXPECT_EQ(grid.right - grid.left, kBoardSize * kCellPitch);
        for (int y = grid.top; y < grid.bottom; ++y) {
            for (int x = grid.left; x < grid.right; ++x) {
                ASSERT_NE(canvas.At({x, y}), kBoardFrameColour)
                    << Name(style) << " " << x << "," << y;
            }
        }
    }
}

TEST(PracticeTileLook, DecorationKeepsAwayFromSamplePointsInEveryLook) {
    constexpr std::uint64_t kRunMs = 3000;
    constexpr std::uint64_t kEveryFewFrames = 5 * kFrameMs;
    const Board board = SomeBoard(6);
    for (const TileLook look : {TileLook{TileStyle::kPicture, 48}, TileLook{TileStyle::kFlat, 40},
                                TileLook{TileStyle::kGem, 40}}) {
        SCOPED_TRACE(Name(look.style) + " " + std::to_string(look.size));
        for (const Frame frame : {Frame{4, 23}, Frame{3, 29}}) {
            const std::vector<TileSprite> tiles = BoardTiles(board, frame, look, KindColours());
            Canvas without(BoardRect(frame));
            Canvas with(BoardRect(frame));
            for (std::uint64_t ms = 0; ms < kRunMs; ms += kEveryFewFrames) {
                IdleScene scene;
                scene.kinds = {true, true, true, true, true};
                scene.seed = 5;
                scene.ms = ms;
                scene.frame = frame;
                scene.look = look;
                scene.tiles = tiles;
                scene.selection = Cell{static_cast<int>(ms / 300 % 8), 2};
                scene.hover = Cell{3, static_cast<int>(ms / 200 % 8)};
                BoardPicture plain;
                plain.look = look;
                plain.tiles = tiles;
                BoardPicture decorated = plain;
                const Decoration decoration = Decorate(scene);
                decorated.under = decoration.under;
                decorated.over = decoration.over;
                DrawBoard(without, plain, frame);
                DrawBoard(with, decorated, frame);
                for (int i = 0; i < kCellCount; ++i) {
                    const Rect square = KeepOutSquare({i / kBoardSize, i % kBoardSize}, frame);
                    for (int y = square.top; y < square.bottom; ++y) {
                        for (int x = square.left; x < square.right; ++x) {
                            ASSERT_EQ(with.At({x, y}), without.At({x, y})) << ms << " ms";
                        }
                    }
                }
                for (const ColourRect& spot : decoration.over) {
                    ASSERT_FALSE(IsTableColour(spot.colour));
                }
            }
        }
    }
}

TEST(PracticeTileLook, EachKindsPictureHasAPatternOfItsOwn) {
    constexpr int kReach = 20;
    std::set<std::vector<bool>> patterns;
    for (const std::uint32_t colour : kTileColours) {
        // Which pixels are lit above the kind's own colour: the pattern's shape.
        std::vector<bool> shape;
        std::set<std::uint32_t> tones;
        for (int v = -kReach; v <= kReach; ++v) {
            for (int u = -kReach; u <= kReach; ++u) {
                const std::uint32_t pixel = PatternPixel(colour, u, v);
                EXPECT_FALSE(IsTableColour(pixel));
                tones.insert(pixel);
                const auto sum = [](std::uint32_t c) {
                    return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF);
                };
                shape.push_back(sum(pixel) > sum(colour));
            }
        }
        EXPECT_GE(tones.size(), 2u);
        patterns.insert(shape);
    }
    EXPECT_EQ(patterns.size(), kTileColours.size());
}

TEST(PracticeTileLook, MovingAndFadingPicturesKeepTheirPatchOnTheTile) {
    const Frame frame{4, 23};
    const TileLook look{TileStyle::kPicture, kDefaultTileSize};
    const Rect board = BoardRect(frame);
    const Point offset = SampleOffsetInTile(frame, look);
    const Rect home = TileRect({0, 2}, frame, look);
    const int drop = kCellPitch / 2;
    const Rect raised{home.left, home.top - drop, home.right, home.bottom - drop};
    const std::uint32_t red = kTileColours[0];
    const std::uint32_t blue = kTileColours[3];
    const std::uint32_t halfway = BlendColour(red, blue, 0.5);
    Canvas canvas(board);
    canvas.Fill(board, kBoardFrameColour);
    canvas.DrawTile({raised, Intersection(raised, board), red}, look, offset);
    const Rect fading = TileRect({4, 4}, frame, look);
    canvas.DrawTile({fading, fading, halfway, TileFace{red, blue, 0.5, {}}}, look, offset);
    // The raised tile's patch is on it, where the sample point is from its corner.
    const Point patch{raised.left + offset.x, raised.top + offset.y};
    for (int dy = -kPatchReach; dy <= kPatchReach; ++dy) {
        for (int dx = -kPatchReach; dx <= kPatchReach; ++dx) {
            if (board.Contains({patch.x + dx, patch.y + dy})) {
                EXPECT_EQ(canvas.At({patch.x + dx, patch.y + dy}), red);
            }
        }
    }
    EXPECT_EQ(canvas.At({raised.left, board.top}),
              PatternPixel(red, raised.left - patch.x, board.top - patch.y));
    // The fading tile blends the two patterns and shows the blended colour in its patch.
    const Point sample = SamplePointInClient({4, 4}, frame);
    EXPECT_EQ(canvas.At(sample), halfway);
    const Point corner{fading.left + 1, fading.top + 1};
    const int u = corner.x - sample.x;
    const int v = corner.y - sample.y;
    EXPECT_EQ(canvas.At(corner), AvoidTileColours(BlendColour(PatternPixel(red, u, v),
                                                              PatternPixel(blue, u, v), 0.5)));
    for (int y = fading.top; y < fading.bottom; ++y) {
        for (int x = fading.left; x < fading.right; ++x) {
            if (!InPatch(x - sample.x, y - sample.y)) {
                ASSERT_FALSE(IsTableColour(canvas.At({x, y})));
            }
        }
    }
}

}  // namespace
}  // namespace practice
