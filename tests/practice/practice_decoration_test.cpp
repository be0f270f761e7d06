#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "animation.h"
#include "board_maker.h"
#include "decoration.h"
#include "game.h"
#include "gem.h"
#include "lock_look.h"
#include "move_stages.h"
#include "palette.h"
#include "picture.h"

namespace practice {
namespace {

constexpr std::uint64_t kSeed = 21;
constexpr std::uint64_t kTenSecondsMs = 10000;
constexpr std::uint64_t kStageMs = 120;
constexpr int kMaxSparkle = 4;
constexpr int kGlintReach = 12;  // the corner a glint stays in: x + y up to this
constexpr int kMinSparklesPerSecond = 3;
constexpr std::uint64_t kMillisecondsPerSecond = 1000;

const Frame kFrames[] = {{4, 23}, {3, 29}, {0, 0}};

IdleKinds Only(bool IdleKinds::*kind) {
    IdleKinds kinds;
    kinds.*kind = true;
    return kinds;
}

IdleKinds All() { return {true, true, true, true, true}; }

struct KindCase {
    const char* name;
    IdleKinds kinds;
    bool locks = false;  // every tile locked, its clamps drawn over the decoration
    friend void PrintTo(const KindCase& c, std::ostream* out) { *out << c.name; }
};

CellMask EveryCell() { return CellMask().set(); }

// A board and an animation of a valid move on it, to decorate at rest and in motion.
struct Stage {
    Board board;
    MoveAnimation animation{{}, kStageMs};
};

Stage MakeStage() {
    Rng rng(kSeed);
    Game game(NewBoard(rng, kDefaultKinds), kSeed, kDefaultKinds);
    const Board before = game.GetBoard();
    for (int i = 0; i < kCellCount; ++i) {
        const Cell a{i / kBoardSize, i % kBoardSize};
        for (const Cell b : {Cell{a.row, a.column + 1}, Cell{a.row + 1, a.column}}) {
            if (!InBoard(b) || !IsValidSwap(before, a, b)) continue;
            game.Click(a);
            const MoveResult move = game.Click(b).move;
            return {before, MoveAnimation(SmoothStages(before, a, b, move), kStageMs)};
        }
    }
    ADD_FAILURE() << "no valid swap";
    return {};
}

// The scene at ms: at rest on even frames, mid-animation on odd ones; the selection and
// the pointer wander over the board.
struct SceneAt {
    std::vector<TileSprite> tiles;
    IdleScene scene;
};

SceneAt MakeScene(const Stage& stage, IdleKinds kinds, Frame frame, std::uint64_t ms,
                  std::uint64_t seed = kSeed, const TileLook& look = {}) {
    constexpr std::uint64_t kWanderMs = 300;
    static const KindColours palette;
    SceneAt at;
    const std::uint64_t frameNumber = ms / kFrameMs;
    const bool moving = frameNumber % 2 != 0;
    at.tiles = moving ? stage.animation.TilesAt(ms % stage.animation.LengthMs(), frame, look)
                      : BoardTiles(stage.board, frame, look, palette);
    at.scene.kinds = kinds;
    at.scene.seed = seed;
    at.scene.ms = ms;
    at.scene.frame = frame;
    at.scene.look = look;
    const int step = static_cast<int>(ms / kWanderMs);
    if (!moving) at.scene.selection = Cell{step % kBoardSize, (step / kBoardSize) % kBoardSize};
    at.scene.hover = Cell{(step * 3) % kBoardSize, (step * 5) % kBoardSize};
    return at;
}

Decoration DecorateAt(const SceneAt& at) {
    IdleScene scene = at.scene;
    scene.tiles = at.tiles;
    return Decorate(scene);
}

// The decoration of the case, with the clamps of every tile over it when it locks them.
Decoration DecorateCase(const SceneAt& at, const KindCase& c) {
    Decoration decoration = DecorateAt(at);
    if (c.locks) {
        const std::vector<ColourRect> clamps =
            LockClamps(EveryCell(), at.scene.frame, at.scene.look);
        decoration.over.insert(decoration.over.end(), clamps.begin(), clamps.end());
    }
    return decoration;
}

std::vector<ColourRect> AllOf(const Decoration& d) {
    std::vector<ColourRect> all = d.under;
    all.insert(all.end(), d.over.begin(), d.over.end());
    return all;
}

bool Overlap(const Rect& a, const Rect& b) { return !Intersection(a, b).Empty(); }

class PracticeKeepOutTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(PracticeKeepOutTest, NothingComesNearASamplePointOrUsesAKindsColour) {
    const Stage stage = MakeStage();
    for (const Frame frame : kFrames) {
        std::vector<Rect> squares;
        for (int i = 0; i < kCellCount; ++i) {
            squares.push_back(KeepOutSquare({i / kBoardSize, i % kBoardSize}, frame));
        }
        int drawn = 0;
        for (std::uint64_t ms = 0; ms < kTenSecondsMs; ms += kFrameMs) {
            const SceneAt at = MakeScene(stage, GetParam().kinds, frame, ms);
            for (const ColourRect& spot : AllOf(DecorateCase(at, GetParam()))) {
                ++drawn;
                ASSERT_FALSE(IsTileColour(spot.colour)) << ms << " ms";
                ASSERT_FALSE(spot.rect.Empty());
                for (const Rect& square : squares) {
                    ASSERT_FALSE(Overlap(spot.rect, square))
                        << "frame " << frame.x << "," << frame.y << " at " << ms
                        << " ms: " << spot.rect.left << "," << spot.rect.top << " "
                        << spot.rect.right << "," << spot.rect.bottom;
                }
            }
        }
        EXPECT_GT(drawn, 0) << "frame " << frame.x << "," << frame.y;
    }
}

TEST_P(PracticeKeepOutTest, TheDrawnPictureKeepsEverySamplePointsSurroundings) {
    constexpr std::uint64_t kEveryFewFrames = 7 * kFrameMs;  // odd: at rest and in motion
    const Stage stage = MakeStage();
    for (const Frame frame : kFrames) {
        // Each drawing covers the whole board, so the canvases serve every frame.
        Canvas without(BoardRect(frame));
        Canvas with(BoardRect(frame));
        for (std::uint64_t ms = 0; ms < kTenSecondsMs; ms += kEveryFewFrames) {
            const SceneAt at = MakeScene(stage, GetParam().kinds, frame, ms);
            BoardPicture plain;
            plain.tiles = at.tiles;
            BoardPicture decorated = plain;
            const Decoration decoration = DecorateCase(at, GetParam());
            decorated.under = decoration.under;
            decorated.over = decoration.over;
            DrawBoard(without, plain, frame);
            DrawBoard(with, decorated, frame);
            for (int i = 0; i < kCellCount; ++i) {
                const Rect square = KeepOutSquare({i / kBoardSize, i % kBoardSize}, frame);
                for (int y = square.top; y < square.bottom; ++y) {
                    for (int x = square.left; x < square.right; ++x) {
                        ASSERT_EQ(with.At({x, y}), without.At({x, y}))
                            << "frame " << frame.x << "," << frame.y << " at " << ms << " ms";
                    }
                }
            }
        }
    }
}

// The helper also follows each sample point's colour along its row and column; the clamps
// of locked tiles, drawn over any decoration, leave every pixel of those lines as it was,
// for every look of the tiles.
TEST_P(PracticeKeepOutTest, ClampsLeaveEverySamplePointsRowAndColumnAsTheyWere) {
    constexpr std::uint64_t kEveryFewFrames = 37 * kFrameMs;  // odd: at rest and in motion
    const TileLook looks[] = {{TileStyle::kGem, kMinTileSize},
                              {TileStyle::kFlat, kMaxTileSize},
                              {TileStyle::kPicture, kDefaultTileSize}};
    const Stage stage = MakeStage();
    for (const Frame frame : kFrames) {
        const Rect board = BoardRect(frame);
        Canvas without(board);
        Canvas with(board);
        for (const TileLook& look : looks) {
            for (std::uint64_t ms = 0; ms < kTenSecondsMs; ms += kEveryFewFrames) {
                const SceneAt at = MakeScene(stage, GetParam().kinds, frame, ms, kSeed, look);
                BoardPicture decorated;
                decorated.look = look;
                decorated.tiles = at.tiles;
                const Decoration decoration = DecorateAt(at);
                decorated.under = decoration.under;
                decorated.over = decoration.over;
                BoardPicture locked = decorated;
                const std::vector<ColourRect> clamps = LockClamps(EveryCell(), frame, look);
                ASSERT_FALSE(clamps.empty());
                locked.over.insert(locked.over.end(), clamps.begin(), clamps.end());
                DrawBoard(without, decorated, frame);
                DrawBoard(with, locked, frame);
                for (int line = 0; line < kBoardSize; ++line) {
                    const Point sample = SamplePointInClient({line, line}, frame);
                    for (int x = board.left; x < board.right; ++x) {
                        ASSERT_EQ(with.At({x, sample.y}), without.At({x, sample.y}))
                            << "row " << line << " x " << x << " size " << look.size;
                    }
                    for (int y = board.top; y < board.bottom; ++y) {
                        ASSERT_EQ(with.At({sample.x, y}), without.At({sample.x, y}))
                            << "column " << line << " y " << y << " size " << look.size;
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PracticeKeepOutTest,
                         ::testing::Values(KindCase{"glint", Only(&IdleKinds::glint)},
                                           KindCase{"sparkle", Only(&IdleKinds::sparkle)},
                                           KindCase{"marks", Only(&IdleKinds::marks)},
                                           KindCase{"particles", Only(&IdleKinds::particles)},
                                           KindCase{"all", All()}, KindCase{"locks", {}, true},
                                           KindCase{"all_and_locks", All(), true}),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                             return info.param.name;
                         });

TEST(PracticeDecoration, KeptOutCutsTheSquaresOutOfARectangleAndKeepsTheRest) {
    const Frame frame{4, 23};
    const Rect square = KeepOutSquare({2, 2}, frame);
    const Point p = SamplePointInClient({2, 2}, frame);
    EXPECT_EQ(square,
              (Rect{p.x - kKeepOut, p.y - kKeepOut, p.x + kKeepOut + 1, p.y + kKeepOut + 1}));
    const Rect around{square.left - 2, square.top - 2, square.right + 2, square.bottom + 2};
    const std::vector<ColourRect> kept = KeptOut({{around, kSelectionColour}}, frame);
    int area = 0;
    for (const ColourRect& piece : kept) {
        EXPECT_FALSE(Overlap(piece.rect, square));
        area += (piece.rect.right - piece.rect.left) * (piece.rect.bottom - piece.rect.top);
    }
    const auto areaOf = [](const Rect& r) { return (r.right - r.left) * (r.bottom - r.top); };
    EXPECT_EQ(area, areaOf(around) - areaOf(square));
    const std::vector<ColourRect> recoloured = KeptOut({{{0, 0, 1, 1}, kTileColours[0]}}, frame);
    ASSERT_EQ(recoloured.size(), 1u);
    EXPECT_FALSE(IsTileColour(recoloured[0].colour));
}

TEST(PracticeDecoration, TheSameSeedAndTimeGiveTheSameDecoration) {
    const Stage stage = MakeStage();
    bool seedsDiffer = false;
    for (std::uint64_t ms = 0; ms < kTenSecondsMs; ms += 7 * kFrameMs) {
        const SceneAt a = MakeScene(stage, All(), kFrames[0], ms);
        const SceneAt b = MakeScene(stage, All(), kFrames[0], ms);
        const SceneAt other = MakeScene(stage, All(), kFrames[0], ms, kSeed + 1);
        const Decoration da = DecorateAt(a);
        const Decoration db = DecorateAt(b);
        EXPECT_EQ(da.under, db.under);
        EXPECT_EQ(da.over, db.over);
        const Decoration dother = DecorateAt(other);
        seedsDiffer = seedsDiffer || dother.under != da.under || dother.over != da.over;
    }
    EXPECT_TRUE(seedsDiffer);
}

TEST(PracticeDecoration, NothingAtAllWithoutKinds) {
    const Stage stage = MakeStage();
    const Decoration d = DecorateAt(MakeScene(stage, IdleKinds{}, kFrames[0], 0));
    EXPECT_TRUE(d.under.empty());
    EXPECT_TRUE(d.over.empty());
}

TEST(PracticeDecoration, AGlintCrossesEveryTilesCornerOnItsOwnPhase) {
    const Stage stage = MakeStage();
    const Frame frame{0, 0};  // sample points at the tiles' centres: nothing is cut
    std::set<int> glinted;
    std::set<std::vector<int>> firstSeen;
    std::vector<std::uint64_t> firstMs(kCellCount, 0);
    for (std::uint64_t ms = 0; ms < 2 * kMillisecondsPerSecond; ms += 2 * kFrameMs) {
        IdleScene scene;
        scene.kinds = Only(&IdleKinds::glint);
        scene.seed = kSeed;
        scene.ms = ms;
        scene.frame = frame;
        const std::vector<TileSprite> tiles = BoardTiles(stage.board, frame);
        scene.tiles = tiles;
        for (const ColourRect& spot : Decorate(scene).over) {
            const std::optional<Cell> cell = CellAt({spot.rect.left, spot.rect.top}, frame);
            ASSERT_TRUE(cell.has_value());
            const Rect tile = TileRect(*cell, frame);
            EXPECT_LE(spot.rect.right - 1 - tile.left + spot.rect.bottom - 1 - tile.top,
                      kGlintReach)
                << "a glint stays in the corner, away from the centre";
            const int index = Index(*cell);
            if (glinted.insert(index).second) firstMs[index] = ms;
        }
    }
    EXPECT_EQ(glinted.size(), static_cast<size_t>(kCellCount));
    const std::set<std::uint64_t> phases(firstMs.begin(), firstMs.end());
    EXPECT_GT(phases.size(), static_cast<size_t>(kCellCount / 4)) << "tiles keep their own time";
}

TEST(PracticeDecoration, SparklesAreSmallShortLivedAndSeveralASecond) {
    const Stage stage = MakeStage();
    const Frame frame{4, 23};
    const std::vector<TileSprite> tiles = BoardTiles(stage.board, frame);
    int appearances = 0;
    int longestLife = 0;
    int life = 0;
    for (std::uint64_t ms = 0; ms < kTenSecondsMs; ms += kFrameMs) {
        IdleScene scene;
        scene.kinds = Only(&IdleKinds::sparkle);
        scene.seed = kSeed;
        scene.ms = ms;
        scene.frame = frame;
        scene.tiles = tiles;
        const std::vector<ColourRect> spots = Decorate(scene).over;
        // Each tile's sparkle fits in a small box.
        std::vector<Rect> boxes(kCellCount, Rect{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN});
        for (const ColourRect& spot : spots) {
            const std::optional<Cell> cell = CellAt({spot.rect.left, spot.rect.top}, frame);
            ASSERT_TRUE(cell.has_value());
            const Rect tile = TileRect(*cell, frame);
            EXPECT_EQ(Intersection(spot.rect, tile), spot.rect) << "sparkles sit on tiles";
            Rect& box = boxes[Index(*cell)];
            box = {std::min(box.left, spot.rect.left), std::min(box.top, spot.rect.top),
                   std::max(box.right, spot.rect.right), std::max(box.bottom, spot.rect.bottom)};
        }
        for (const Rect& box : boxes) {
            if (box.Empty()) continue;
            EXPECT_LE(box.right - box.left, kMaxSparkle) << ms << " ms";
            EXPECT_LE(box.bottom - box.top, kMaxSparkle) << ms << " ms";
        }
        if (!spots.empty() && life == 0) ++appearances;
        life = spots.empty() ? 0 : life + 1;
        longestLife = std::max(longestLife, life);
    }
    EXPECT_GE(appearances,
              kMinSparklesPerSecond * static_cast<int>(kTenSecondsMs / kMillisecondsPerSecond));
    EXPECT_GE(longestLife, 2) << "a sparkle lives a few frames";
}

TEST(PracticeDecoration, MarksPulseOnTheSelectionAndFrameTheHoveredTile) {
    const Stage stage = MakeStage();
    const Frame frame{0, 0};
    const std::vector<TileSprite> tiles = BoardTiles(stage.board, frame);
    const Cell selected{5, 6};
    const Cell hovered{2, 1};
    std::set<std::uint32_t> ringColours;
    for (std::uint64_t ms = 0; ms < kMillisecondsPerSecond; ms += kFrameMs) {
        IdleScene scene;
        scene.kinds = Only(&IdleKinds::marks);
        scene.seed = kSeed;
        scene.ms = ms;
        scene.frame = frame;
        scene.tiles = tiles;
        scene.selection = selected;
        scene.hover = hovered;
        const Rect tile = TileRect(selected, frame);
        const Rect hoverTile = TileRect(hovered, frame);
        const int gap = kCellPitch - kTileSize;
        const Rect around{hoverTile.left - gap / 2, hoverTile.top - gap / 2,
                          hoverTile.right + gap / 2, hoverTile.bottom + gap / 2};
        for (const ColourRect& spot : Decorate(scene).over) {
            if (Overlap(spot.rect, tile)) {
                EXPECT_EQ(Intersection(spot.rect, tile), spot.rect);
                ringColours.insert(spot.colour);
            } else {
                EXPECT_EQ(Intersection(spot.rect, around), spot.rect) << "the hover frame";
                EXPECT_FALSE(Overlap(spot.rect, hoverTile)) << "it lies in the gap";
            }
        }
    }
    EXPECT_GT(ringColours.size(), 5u) << "the selection's ring pulses";
}

TEST(PracticeDecoration, ParticlesDriftThroughTheGapsAndNeverOverATile) {
    const Stage stage = MakeStage();
    for (const Frame frame : kFrames) {
        const std::vector<TileSprite> tiles = BoardTiles(stage.board, frame);
        std::vector<ColourRect> before;
        int moved = 0;
        for (std::uint64_t ms = 0; ms < kTenSecondsMs; ms += kFrameMs) {
            IdleScene scene;
            scene.kinds = Only(&IdleKinds::particles);
            scene.seed = kSeed;
            scene.ms = ms;
            scene.frame = frame;
            scene.tiles = tiles;
            const Decoration d = Decorate(scene);
            EXPECT_TRUE(d.over.empty());
            for (const ColourRect& spot : d.under) {
                EXPECT_EQ(Intersection(spot.rect, BoardRect(frame)), spot.rect);
                for (const TileSprite& tile : tiles) ASSERT_FALSE(Overlap(spot.rect, tile.rect));
            }
            if (d.under != before) ++moved;
            before = d.under;
        }
        EXPECT_GT(moved, 0);
    }
}

TEST(PracticeDecoration, TheHintBrightensAndDimsItsTileAndPicksATileOfAValidSwap) {
    for (const std::uint32_t colour : kTileColours) {
        EXPECT_EQ(HintColour(colour, 0), colour);
        std::set<std::uint32_t> seen;
        for (std::uint64_t ms = 0; ms < kMillisecondsPerSecond; ms += kFrameMs) {
            const std::uint32_t lit = HintColour(colour, ms);
            seen.insert(lit);
            if (lit != colour) {
                EXPECT_FALSE(IsTileColour(lit));
            }
        }
        EXPECT_GT(seen.size(), 5u);
    }
    const Stage stage = MakeStage();
    for (int count = 0; count < 20; ++count) {
        const std::optional<Cell> cell = HintCell(stage.board, kSeed, count);
        ASSERT_TRUE(cell.has_value());
        EXPECT_EQ(cell, HintCell(stage.board, kSeed, count));
        bool inSwap = false;
        for (const Cell other :
             {Cell{cell->row - 1, cell->column}, Cell{cell->row + 1, cell->column},
              Cell{cell->row, cell->column - 1}, Cell{cell->row, cell->column + 1}}) {
            inSwap = inSwap || (InBoard(other) && IsValidSwap(stage.board, *cell, other));
        }
        EXPECT_TRUE(inSwap);
    }
    EXPECT_FALSE(HintCell(Board(), kSeed, 0).has_value()) << "no move, no hint";
}

}  // namespace
}  // namespace practice
