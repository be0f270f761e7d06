#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "animation.h"
#include "board_maker.h"
#include "gem.h"
#include "palette.h"
#include "picture.h"
#include "practice_session_driver.h"
#include "rng.h"
#include "subpixel.h"
#include "tile_colours.h"
#include "tile_picture.h"

namespace practice {
namespace {

constexpr std::uint64_t kSeed = 21;
constexpr Frame kWineFrame{4, 23};
// Frames up to the tallest caption the tiles are made for, the tallest ones included.
const Frame kFrames[] = {{0, 0}, {4, 23}, {3, 28}, {4, 29}, {0, 29}};
// The helper measures reaches up to a cell's pitch.
constexpr int kMaxReach = kCellPitch;
constexpr int kMostMove = 1;
constexpr int kDirections = 4;
// Left, up, right, down: the order of Side.
constexpr Point kSteps[kDirections] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};

Board SomeBoard(std::uint64_t seed) {
    Rng rng(seed);
    return NewBoard(rng, KindMix{kMaxKinds});
}

Canvas Drawn(const Board& board, Frame frame, const TileLook& look,
             const std::optional<SubpixelLook>& subpixel) {
    Canvas canvas(BoardRect(frame));
    BoardPicture picture;
    picture.look = look;
    picture.tiles = BoardTiles(board, frame, look, KindColours());
    picture.subpixel = subpixel;
    DrawBoard(canvas, picture, frame);
    return canvas;
}

// How many pixels past p, going by `step`, show p's colour (up to kMaxReach).
int Reach(const Canvas& canvas, Point p, Point step) {
    const std::uint32_t colour = canvas.At(p);
    int reach = 0;
    for (Point q{p.x + step.x, p.y + step.y};
         reach < kMaxReach && canvas.Area().Contains(q) && canvas.At(q) == colour;
         q = {q.x + step.x, q.y + step.y}) {
        ++reach;
    }
    return reach;
}

int Move(const EdgeMoves& edges, int direction) {
    const int moves[kDirections] = {edges.left, edges.top, edges.right, edges.bottom};
    return moves[direction];
}

// The colour a cell's tile shows at its sample point.
std::uint32_t Expected(const Board& board, Cell cell, const SubpixelLook& look) {
    const std::uint32_t colour = kTileColours[static_cast<size_t>(board.At(cell))];
    const bool variant = board.At(cell) == look.VariantKind() && look.ShowsVariant(cell);
    return variant ? SubpixelVariant(colour) : colour;
}

std::string Name(TileStyle style) {
    return style == TileStyle::kGem ? "gem" : style == TileStyle::kFlat ? "flat" : "picture";
}

struct SpareCase {
    TileStyle style;
    int spare;  // pixels of the flat area every sample point keeps on every side
    friend void PrintTo(const SpareCase& c, std::ostream* out) {
        *out << Name(c.style) << " keeps " << c.spare;
    }
};

class PracticeSubpixelSpareTest : public ::testing::TestWithParam<SpareCase> {};

TEST_P(PracticeSubpixelSpareTest, EverySamplePointKeepsItsColourWithRoomToSpareInEverySize) {
    const Board board = SomeBoard(3);
    for (int size = kMinTileSize; size <= kMaxTileSize; ++size) {
        const TileLook look{GetParam().style, size};
        const SubpixelLook subpixel(kSeed, kMaxKinds, look.style);
        for (const Frame frame : kFrames) {
            SCOPED_TRACE("size " + std::to_string(size) + " frame " + std::to_string(frame.x) +
                         "," + std::to_string(frame.y));
            const Canvas canvas = Drawn(board, frame, look, subpixel);
            for (int i = 0; i < kCellCount; ++i) {
                const Cell cell{i / kBoardSize, i % kBoardSize};
                const Point p = SamplePointInClient(cell, frame);
                const int spare = GetParam().spare;
                for (int dy = -spare; dy <= spare; ++dy) {
                    for (int dx = -spare; dx <= spare; ++dx) {
                        ASSERT_EQ(canvas.At({p.x + dx, p.y + dy}), Expected(board, cell, subpixel))
                            << "cell " << cell.row << "," << cell.column << " off " << dx << ","
                            << dy;
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, PracticeSubpixelSpareTest,
                         ::testing::Values(SpareCase{TileStyle::kGem, 4},
                                           SpareCase{TileStyle::kFlat, 3},
                                           SpareCase{TileStyle::kPicture, 1}));

class PracticeSubpixelReachTest : public ::testing::TestWithParam<TileStyle> {};

TEST_P(PracticeSubpixelReachTest, EachCellMovesTheReachOfItsColourByItsEdgesMoves) {
    const TileLook look{GetParam(), kDefaultTileSize};
    const Board board = SomeBoard(5);
    const SubpixelLook subpixel(kSeed, kMaxKinds, look.style);
    const Canvas plain = Drawn(board, kWineFrame, look, std::nullopt);
    const Canvas moved = Drawn(board, kWineFrame, look, subpixel);
    std::set<int> seen[kDirections];
    for (int i = 0; i < kCellCount; ++i) {
        const Cell cell{i / kBoardSize, i % kBoardSize};
        const Point p = SamplePointInClient(cell, kWineFrame);
        for (int d = 0; d < kDirections; ++d) {
            const int change = Reach(moved, p, kSteps[d]) - Reach(plain, p, kSteps[d]);
            ASSERT_EQ(change, Move(subpixel.Edges(cell), d))
                << "cell " << cell.row << "," << cell.column << " direction " << d;
            ASSERT_LE(std::abs(change), kMostMove);
            seen[d].insert(change);
        }
    }
    for (int d = 0; d < kDirections; ++d) {
        EXPECT_GE(seen[d].size(), 2u) << "cells differ, direction " << d;
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, PracticeSubpixelReachTest,
                         ::testing::Values(TileStyle::kGem, TileStyle::kFlat, TileStyle::kPicture));

struct StyleMoveCase {
    TileStyle style;
    Side side;
    int by;
    bool outwards;
    int move;
    friend void PrintTo(const StyleMoveCase& c, std::ostream* out) {
        *out << Name(c.style) << " side " << static_cast<int>(c.side) << " by " << c.by
             << (c.outwards ? " out" : " in");
    }
};

class PracticeStyleMoveTest : public ::testing::TestWithParam<StyleMoveCase> {};

TEST_P(PracticeStyleMoveTest, EachStyleMovesAnEdgeOnlyWhereItKeepsItsGuarantees) {
    const StyleMoveCase& c = GetParam();
    EXPECT_EQ(StyleMove(c.style, c.side, c.by, c.outwards), c.move);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, PracticeStyleMoveTest,
    ::testing::Values(StyleMoveCase{TileStyle::kGem, Side::kLeft, 2, true, 2},
                      StyleMoveCase{TileStyle::kGem, Side::kLeft, 1, false, -1},
                      StyleMoveCase{TileStyle::kGem, Side::kRight, 2, false, -2},
                      StyleMoveCase{TileStyle::kGem, Side::kBottom, 1, true, 1},
                      StyleMoveCase{TileStyle::kGem, Side::kTop, 0, true, 0},
                      StyleMoveCase{TileStyle::kGem, Side::kTop, 1, false, 1},
                      StyleMoveCase{TileStyle::kGem, Side::kTop, 2, true, 1},
                      StyleMoveCase{TileStyle::kFlat, Side::kTop, 2, true, -2},
                      StyleMoveCase{TileStyle::kFlat, Side::kLeft, 1, false, -1},
                      StyleMoveCase{TileStyle::kPicture, Side::kRight, 1, false, 1},
                      StyleMoveCase{TileStyle::kPicture, Side::kTop, 2, true, 2},
                      StyleMoveCase{TileStyle::kPicture, Side::kBottom, 0, false, 0}));

struct FadeCase {
    int x;
    EdgeMoves edges;
    double fade;
    friend void PrintTo(const FadeCase& c, std::ostream* out) {
        *out << "x " << c.x << " edges " << c.edges.left << "," << c.edges.top << ","
             << c.edges.right << "," << c.edges.bottom;
    }
};

class PracticeFlatEdgeTest : public ::testing::TestWithParam<FadeCase> {};

TEST_P(PracticeFlatEdgeTest, AnEdgeMovedInShowsPartWayToTheBoard) {
    constexpr double kClose = 1e-9;
    constexpr int kMiddle = kDefaultTileSize / 2;
    EXPECT_NEAR(FlatEdgeFade(GetParam().x, kMiddle, kDefaultTileSize, GetParam().edges),
                GetParam().fade, kClose);
}

constexpr int kLast = kDefaultTileSize - 1;
INSTANTIATE_TEST_SUITE_P(
    Pixels, PracticeFlatEdgeTest,
    ::testing::Values(FadeCase{0, {}, 0}, FadeCase{0, {.left = -1}, 0.5},
                      FadeCase{1, {.left = -1}, 0}, FadeCase{0, {.left = -2}, 2.0 / 3},
                      FadeCase{1, {.left = -2}, 1.0 / 3}, FadeCase{2, {.left = -2}, 0},
                      FadeCase{kLast, {.left = -2}, 0}, FadeCase{kLast, {.right = -1}, 0.5},
                      FadeCase{0, {.left = 1}, 0}));

TEST(PracticeSubpixel, AMovedTableNeverReachesTheGemsBand) {
    for (int size = kMinTileSize; size <= kMaxTileSize; ++size) {
        for (const SubpixelLook& look : {SubpixelLook(1, kMaxKinds, TileStyle::kGem),
                                         SubpixelLook(2, kMaxKinds, TileStyle::kGem)}) {
            for (int i = 0; i < kCellCount; ++i) {
                const EdgeMoves& edges = look.Edges({i / kBoardSize, i % kBoardSize});
                for (int y = 0; y < size; ++y) {
                    for (int x = 0; x < size; ++x) {
                        const GemRegion plain = GemRegionAt(x, y, size);
                        const GemRegion moved = GemRegionAt(x, y, size, edges);
                        const bool band =
                            plain == GemRegion::kBandLight || plain == GemRegion::kBandDark;
                        ASSERT_EQ(band,
                                  moved == GemRegion::kBandLight || moved == GemRegion::kBandDark);
                        if (band) {
                            ASSERT_EQ(moved, plain);
                        }
                    }
                }
            }
        }
    }
}

TEST(PracticeSubpixel, TheVariantIsItsKindsColourOneUnitOfBlueOffAndNoOtherTableColour) {
    constexpr std::uint32_t kBlueUnit = 0x010000;
    for (int kind = 0; kind < kMaxKinds; ++kind) {
        const std::uint32_t colour = kTileColours[static_cast<size_t>(kind)];
        const std::uint32_t variant = SubpixelVariant(colour);
        EXPECT_EQ(variant, colour + kBlueUnit) << kind;
        EXPECT_TRUE(IsVariantColour(variant));
        EXPECT_TRUE(IsTableColour(variant));
        EXPECT_FALSE(IsTileColour(variant));
        EXPECT_FALSE(IsLoneColour(variant));
        EXPECT_NE(AvoidTileColours(colour), variant) << "stepping a kind off never makes it";
        EXPECT_FALSE(IsTableColour(AvoidTileColours(variant)));
        for (const std::uint32_t other : kTileColours) {
            if (other != colour) {
                EXPECT_NE(SubpixelVariant(other), variant);
            }
        }
    }
    EXPECT_FALSE(IsVariantColour(kTileColours[3]));
    EXPECT_FALSE(IsVariantColour(kBoardFrameColour));
}

TEST(PracticeSubpixel, OneOrdinaryKindShowsItsVariantInAboutHalfTheCells) {
    constexpr int kSeeds = 40;
    constexpr int kFewest = kCellCount / 4;
    constexpr int kMost = kCellCount - kFewest;
    std::set<int> kinds;
    for (std::uint64_t seed = 0; seed < kSeeds; ++seed) {
        const int kindCount = kMinKinds + static_cast<int>(seed % (kMaxKinds - kMinKinds + 1));
        const SubpixelLook look(seed, kindCount, TileStyle::kFlat);
        EXPECT_LT(look.VariantKind(), kindCount);
        kinds.insert(look.VariantKind());
        const std::vector<Cell> cells = look.VariantCells();
        EXPECT_GE(static_cast<int>(cells.size()), kFewest) << seed;
        EXPECT_LE(static_cast<int>(cells.size()), kMost) << seed;
        for (const Cell cell : cells) EXPECT_TRUE(look.ShowsVariant(cell));
    }
    EXPECT_GT(kinds.size(), 2u) << "the seed picks the kind";
}

TEST(PracticeSubpixel, TheVariantShowsOnlyInTheFlatAreaOfItsKindsTilesInItsCells) {
    const Board board = SomeBoard(8);
    for (const TileStyle style : {TileStyle::kGem, TileStyle::kFlat, TileStyle::kPicture}) {
        SCOPED_TRACE(Name(style));
        const TileLook look{style, kDefaultTileSize};
        const SubpixelLook subpixel(kSeed, kMaxKinds, style);
        const std::uint32_t variant =
            SubpixelVariant(kTileColours[static_cast<size_t>(subpixel.VariantKind())]);
        const Canvas canvas = Drawn(board, kWineFrame, look, subpixel);
        std::vector<int> tableColoured(kCellCount, 0);
        int variantPixels = 0;
        const Rect& area = canvas.Area();
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                const std::uint32_t colour = canvas.At({x, y});
                if (!IsTableColour(colour)) continue;
                const std::optional<Cell> cell = CellAt({x, y}, kWineFrame);
                ASSERT_TRUE(cell.has_value());
                ASSERT_EQ(colour, Expected(board, *cell, subpixel)) << x << "," << y;
                ++tableColoured[Index(*cell)];
                variantPixels += colour == variant ? 1 : 0;
            }
        }
        EXPECT_GT(variantPixels, 0);
        for (int i = 0; i < kCellCount; ++i) {
            const Cell cell{i / kBoardSize, i % kBoardSize};
            const EdgeMoves& e = subpixel.Edges(cell);
            if (style == TileStyle::kPicture) {
                const int side = 2 * kPatchReach + 1;
                EXPECT_EQ(tableColoured[i], (side + e.left + e.right) * (side + e.top + e.bottom))
                    << "exactly the moved patch";
            }
            if (style == TileStyle::kFlat) {
                EXPECT_EQ(tableColoured[i], (kDefaultTileSize + e.left + e.right) *
                                                (kDefaultTileSize + e.top + e.bottom))
                    << "the face inside its moved edges";
            }
        }
    }
}

TEST(PracticeSubpixel, ALookBelongsToTheCellThatHoldsTheTilesCentre) {
    const Frame frame = kWineFrame;
    const TileLook look{TileStyle::kGem, kDefaultTileSize};
    const SubpixelLook subpixel(kSeed, kMaxKinds, look.style);
    const std::uint32_t colour = kTileColours[static_cast<size_t>(subpixel.VariantKind())];
    const std::vector<Cell> variantCells = subpixel.VariantCells();
    ASSERT_FALSE(variantCells.empty());
    const Cell shows = variantCells.front();
    const auto at = [&](Cell cell, int down) {
        Rect r = TileRect(cell, frame, look);
        r.top += down;
        r.bottom += down;
        return TileSprite{r, Intersection(r, BoardRect(frame)), colour};
    };
    for (int i = 0; i < kCellCount; ++i) {
        const Cell cell{i / kBoardSize, i % kBoardSize};
        const TableLook table = subpixel.For(at(cell, 0), frame);
        EXPECT_EQ(table.edges, subpixel.Edges(cell));
        EXPECT_EQ(table.colour, subpixel.ShowsVariant(cell) ? SubpixelVariant(colour) : colour);
    }
    // Falling from the cell to the one below, the tile takes the lower look once its centre
    // crosses into that cell's block.
    const Cell from{shows.row == kBoardSize - 1 ? shows.row - 1 : shows.row, shows.column};
    const Cell below{from.row + 1, from.column};
    const int halfway = kCellPitch / 2;
    EXPECT_EQ(subpixel.For(at(from, halfway - 1), frame).edges, subpixel.Edges(from));
    EXPECT_EQ(subpixel.For(at(from, halfway + 1), frame).edges, subpixel.Edges(below));
    // Dropping in from above the board, and fading, it shows its own colour as it is.
    const TableLook above = subpixel.For(at({0, shows.column}, -kCellPitch), frame);
    EXPECT_EQ(above.edges, EdgeMoves{});
    EXPECT_EQ(above.colour, colour);
    TileSprite fading = at(shows, 0);
    fading.colour = BlendColour(colour, kBoardFrameColour, 0.5);
    EXPECT_EQ(subpixel.For(fading, frame).colour, fading.colour);
}

TEST(PracticeSubpixel, TheSeedFixesEveryCellsLook) {
    const SubpixelLook look(kSeed, kMaxKinds, TileStyle::kGem);
    const SubpixelLook again(kSeed, kMaxKinds, TileStyle::kGem);
    const SubpixelLook other(kSeed + 1, kMaxKinds, TileStyle::kGem);
    int differ = 0;
    for (int i = 0; i < kCellCount; ++i) {
        const Cell cell{i / kBoardSize, i % kBoardSize};
        EXPECT_EQ(look.Edges(cell), again.Edges(cell));
        EXPECT_EQ(look.ShowsVariant(cell), again.ShowsVariant(cell));
        differ += look.Edges(cell) == other.Edges(cell) ? 0 : 1;
    }
    EXPECT_GT(differ, kCellCount / 4);
}

TEST(PracticeSubpixel, TheSessionLogsTheVariantAndItsCellsAndDrawsAStillPicture) {
    constexpr std::uint64_t kLaterMs = 5000;
    SessionDriver driver;
    Options options;
    options.ready = ReadyMode::kNone;
    options.seed = kSeed;
    options.subpixel = true;
    options.tiles = TileStyle::kPicture;
    driver.Start(options);
    EXPECT_EQ(driver.Count(R"("subpixel":true,)"), 1);
    const std::vector<std::string> lines = driver.Lines(R"("event":"subpixel")");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(driver.Log().at(1).find(R"("event":"subpixel")"), std::string::npos)
        << "right after start";
    const SubpixelLook look(kSeed, options.kinds, options.tiles);
    const std::uint32_t colour = kTileColours[static_cast<size_t>(look.VariantKind())];
    std::string cells;
    for (const Cell cell : look.VariantCells())
        cells += (cells.empty() ? "" : ",") + CellText(cell);
    EXPECT_NE(
        lines[0].find(R"("kind":)" + std::to_string(look.VariantKind()) + R"(,"colour":)" +
                      std::to_string(colour) + R"(,"variant":)" +
                      std::to_string(SubpixelVariant(colour)) + R"(,"cells":[)" + cells + "]"),
        std::string::npos)
        << lines[0];
    // At rest the picture holds still.
    const Frame frame = SessionDriver::kFrame;
    Canvas first(BoardRect(frame));
    Canvas later(BoardRect(frame));
    DrawBoard(first, driver.Get().Picture(frame, SessionDriver::kStartMs), frame);
    driver.Get().OnTick(SessionDriver::kStartMs + kLaterMs);
    DrawBoard(later, driver.Get().Picture(frame, SessionDriver::kStartMs + kLaterMs), frame);
    EXPECT_EQ(first.Pixels(), later.Pixels());

    SessionDriver plain;
    options.subpixel = false;
    plain.Start(options);
    EXPECT_EQ(plain.Count(R"("event":"subpixel")"), 0);
    EXPECT_EQ(plain.Count(R"("subpixel":false,)"), 1);
}

}  // namespace
}  // namespace practice
