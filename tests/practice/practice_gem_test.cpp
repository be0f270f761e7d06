#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "animation.h"
#include "board_maker.h"
#include "gem.h"
#include "palette.h"
#include "picture.h"
#include "rng.h"

namespace practice {
namespace {

// The helper may read a pixel this far off the sample point and still sees the table.
constexpr int kSampleMargin = 4;
// Frames up to the tallest caption the table is made for.
constexpr int kMaxFrameX = 4;
constexpr int kMaxFrameY = 29;
constexpr std::uint32_t kWhite = Colour(0xFF, 0xFF, 0xFF);
constexpr std::uint32_t kBlack = Colour(0, 0, 0);

// Red, green and blue added up.
int ChannelSum(std::uint32_t colour) {
    constexpr int kChannelBits = 8;
    constexpr std::uint32_t kChannelMask = 0xFF;
    constexpr int kChannels = 3;
    int sum = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        sum += static_cast<int>((colour >> (channel * kChannelBits)) & kChannelMask);
    }
    return sum;
}

Board SomeBoard(std::uint64_t seed) {
    Rng rng(seed);
    return NewBoard(rng, kMaxKinds);
}

Canvas Drawn(const Board& board, Frame frame) {
    Canvas canvas(BoardRect(frame));
    BoardPicture picture;
    picture.tiles = BoardTiles(board, frame);
    DrawBoard(canvas, picture, frame);
    return canvas;
}

TEST(PracticeGem, TheTableHoldsEverySamplePointWithRoomForFramesUpToTheTallestCaption) {
    const Board board = SomeBoard(3);
    for (int fx = 0; fx <= kMaxFrameX; ++fx) {
        for (int fy = 0; fy <= kMaxFrameY; ++fy) {
            const Frame frame{fx, fy};
            const Canvas canvas = Drawn(board, frame);
            for (int i = 0; i < kCellCount; ++i) {
                const Cell cell{i / kBoardSize, i % kBoardSize};
                const Point p = SamplePointInClient(cell, frame);
                const Rect tile = TileRect(cell, frame);
                for (int dy = -kSampleMargin; dy <= kSampleMargin; ++dy) {
                    for (int dx = -kSampleMargin; dx <= kSampleMargin; ++dx) {
                        ASSERT_EQ(GemRegionAt(p.x + dx - tile.left, p.y + dy - tile.top),
                                  GemRegion::kFlat)
                            << "frame " << fx << "," << fy << " cell " << cell.row << ","
                            << cell.column << " off " << dx << "," << dy;
                        ASSERT_EQ(canvas.At({p.x + dx, p.y + dy}), kTileColours[board.At(cell)]);
                    }
                }
            }
        }
    }
}

TEST(PracticeGem, TheTableIsACutRectangleInsetFromTheEdges) {
    int flat = 0;
    for (int y = 0; y < kTileSize; ++y) {
        for (int x = 0; x < kTileSize; ++x) {
            const bool inRect =
                x >= kGemFlatLeft && x < kGemFlatRight && y >= kGemFlatTop && y < kGemFlatBottom;
            if (GemRegionAt(x, y) == GemRegion::kFlat) {
                ++flat;
                EXPECT_TRUE(inRect) << x << "," << y;
            }
        }
    }
    const int width = kGemFlatRight - kGemFlatLeft;
    const int height = kGemFlatBottom - kGemFlatTop;
    // Each cut corner is a triangle of kGemFlatCut rows: 1 + 2 + ... + kGemFlatCut pixels.
    const int cut = kGemFlatCut * (kGemFlatCut + 1) / 2;
    EXPECT_EQ(flat, width * height - 4 * cut);
    EXPECT_EQ(GemRegionAt(kTileSize / 2, kTileSize / 2), GemRegion::kFlat);
    // The table's corners are cut off into the facets.
    EXPECT_NE(GemRegionAt(kGemFlatLeft, kGemFlatTop), GemRegion::kFlat);
    EXPECT_NE(GemRegionAt(kGemFlatRight - 1, kGemFlatTop), GemRegion::kFlat);
    EXPECT_NE(GemRegionAt(kGemFlatLeft, kGemFlatBottom - 1), GemRegion::kFlat);
    EXPECT_NE(GemRegionAt(kGemFlatRight - 1, kGemFlatBottom - 1), GemRegion::kFlat);
}

TEST(PracticeGem, LitBandOnTopAndLeftShadedBandOnBottomAndRight) {
    const int last = kTileSize - 1;
    for (int i = kGemBand; i < kTileSize - kGemBand; ++i) {
        for (int d = 0; d < kGemBand; ++d) {
            EXPECT_EQ(GemRegionAt(i, d), GemRegion::kBandLight) << i;
            EXPECT_EQ(GemRegionAt(d, i), GemRegion::kBandLight) << i;
            EXPECT_EQ(GemRegionAt(i, last - d), GemRegion::kBandDark) << i;
            EXPECT_EQ(GemRegionAt(last - d, i), GemRegion::kBandDark) << i;
        }
    }
    EXPECT_EQ(GemRegionAt(kGemBand, kTileSize / 2), GemRegion::kFacetLeft);
    EXPECT_EQ(GemRegionAt(last - kGemBand, kTileSize / 2), GemRegion::kFacetRight);
    EXPECT_EQ(GemRegionAt(kTileSize / 2, last - kGemBand), GemRegion::kFacetBottom);
    EXPECT_EQ(GemRegionAt(kTileSize / 2, kGemBand), GemRegion::kFacetTop);
}

TEST(PracticeGem, LitRegionsAreLighterAndShadedRegionsDarkerThanTheTable) {
    const auto sum = ChannelSum;
    for (const std::uint32_t colour : kTileColours) {
        const int table = sum(colour);
        EXPECT_GT(sum(GemRegionColour(GemRegion::kBandLight, colour)), table);
        EXPECT_GT(sum(GemRegionColour(GemRegion::kFacetTop, colour)), table);
        EXPECT_GT(sum(GemRegionColour(GemRegion::kFacetLeft, colour)), table);
        EXPECT_LT(sum(GemRegionColour(GemRegion::kFacetRight, colour)), table);
        EXPECT_LT(sum(GemRegionColour(GemRegion::kFacetBottom, colour)), table);
        EXPECT_LT(sum(GemRegionColour(GemRegion::kBandDark, colour)), table);
        EXPECT_EQ(GemShade(colour, kTileSize / 2, kTileSize / 2), colour);
    }
}

TEST(PracticeGem, NoShadeOfAnyGemIsAKindsColour) {
    std::vector<std::uint32_t> ends(kTileColours.begin(), kTileColours.end());
    ends.push_back(kBoardFrameColour);
    std::vector<std::uint32_t> tables = ends;
    // Colours a gem takes while it fades or changes into another.
    constexpr int kSteps = 64;
    for (const std::uint32_t a : kTileColours) {
        for (const std::uint32_t b : ends) {
            for (int step = 0; step <= kSteps; ++step) {
                tables.push_back(BlendColour(a, b, static_cast<double>(step) / kSteps));
            }
        }
    }
    tables.push_back(kWhite);
    tables.push_back(kBlack);
    for (const std::uint32_t table : tables) {
        for (int region = 0; region < kGemRegions; ++region) {
            if (static_cast<GemRegion>(region) == GemRegion::kFlat) continue;
            EXPECT_FALSE(IsTileColour(GemRegionColour(static_cast<GemRegion>(region), table)))
                << std::hex << table << " region " << region;
        }
    }
}

TEST(PracticeGem, ABlendBetweenTwoColoursNeverPassesThroughAThirdKind) {
    std::vector<std::uint32_t> ends(kTileColours.begin(), kTileColours.end());
    ends.push_back(kBoardFrameColour);
    constexpr int kSteps = 1000;
    for (const std::uint32_t a : ends) {
        for (const std::uint32_t b : ends) {
            for (int step = 1; step < kSteps; ++step) {
                const std::uint32_t c = BlendColour(a, b, static_cast<double>(step) / kSteps);
                if (c == a || c == b) continue;
                EXPECT_FALSE(IsTileColour(c)) << std::hex << a << " to " << b;
            }
        }
    }
}

TEST(PracticeGem, AvoidTileColoursMovesOnlyKindsColoursAndOneStepAway) {
    for (const std::uint32_t colour : kTileColours) {
        const std::uint32_t moved = AvoidTileColours(colour);
        EXPECT_FALSE(IsTileColour(moved));
        EXPECT_EQ(ChannelSum(moved ^ colour) > 0, true);
        EXPECT_EQ(std::abs(ChannelSum(moved) - ChannelSum(colour)), 1) << std::hex << colour;
    }
    EXPECT_EQ(AvoidTileColours(kBoardFrameColour), kBoardFrameColour);
    EXPECT_EQ(AvoidTileColours(kWhite), kWhite);
}

TEST(PracticeGem, TilesOfOneKindAtRestArePixelIdentical) {
    const Frame frame{4, 23};
    const Board board = SomeBoard(5);
    const Canvas canvas = Drawn(board, frame);
    std::vector<std::vector<std::uint32_t>> looks(kMaxKinds);
    for (int i = 0; i < kCellCount; ++i) {
        const Cell cell{i / kBoardSize, i % kBoardSize};
        const Rect tile = TileRect(cell, frame);
        std::vector<std::uint32_t> pixels;
        for (int y = tile.top; y < tile.bottom; ++y) {
            for (int x = tile.left; x < tile.right; ++x) pixels.push_back(canvas.At({x, y}));
        }
        std::vector<std::uint32_t>& look = looks[board.At(cell)];
        if (look.empty()) {
            look = pixels;
        } else {
            EXPECT_EQ(pixels, look) << cell.row << "," << cell.column;
        }
    }
}

TEST(PracticeGem, OnlyTablesShowKindsColours) {
    const Frame frame{4, 23};
    const Board board = SomeBoard(9);
    const Canvas canvas = Drawn(board, frame);
    const Rect& area = canvas.Area();
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const std::uint32_t colour = canvas.At({x, y});
            if (!IsTileColour(colour)) continue;
            const std::optional<Cell> cell = CellAt({x, y}, frame);
            ASSERT_TRUE(cell.has_value()) << x << "," << y;
            const Rect tile = TileRect(*cell, frame);
            ASSERT_EQ(GemRegionAt(x - tile.left, y - tile.top), GemRegion::kFlat) << x << "," << y;
            ASSERT_EQ(colour, kTileColours[board.At(*cell)]);
        }
    }
}

TEST(PracticeGem, AMovingTileIsTheSameGemCutToWhatIsShown) {
    const Frame frame{4, 23};
    const Rect board = BoardRect(frame);
    const Rect whole = TileRect({0, 2}, frame);
    const Rect raised{whole.left, whole.top - kTileSize / 2, whole.right,
                      whole.bottom - kTileSize / 2};
    Canvas canvas(board);
    canvas.Fill(board, kBoardFrameColour);
    canvas.DrawGem(raised, Intersection(raised, board), kTileColours[3]);
    for (int y = board.top; y < raised.bottom; ++y) {
        for (int x = raised.left; x < raised.right; ++x) {
            EXPECT_EQ(canvas.At({x, y}),
                      GemShade(kTileColours[3], x - raised.left, y - raised.top));
        }
    }
    EXPECT_EQ(canvas.At({raised.left, raised.bottom}), kBoardFrameColour);
}

}  // namespace
}  // namespace practice
