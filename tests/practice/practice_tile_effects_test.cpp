#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "palette.h"
#include "picture.h"
#include "session.h"
#include "tile_colours.h"
#include "tile_effects.h"

namespace practice {
namespace {

constexpr Frame kWineFrame{4, 23};
constexpr std::uint64_t kStartMs = 1000;
constexpr int kLParamShift = 16;
// Past the widest any hover effect reaches beyond its tile.
constexpr int kHoverReach = 4;

std::int64_t PackPoint(Point p) {
    return (static_cast<std::int64_t>(p.y & 0xFFFF) << kLParamShift) | (p.x & 0xFFFF);
}

class PracticeTileEffectsTest : public ::testing::Test {
  protected:
    Session& Start(Options options, std::optional<Session>& session) {
        options.ready = ReadyMode::kNone;
        options.seed = 12;
        session.emplace(
            options, 12, [this](const std::string& line) { log_.push_back(line); }, kStartMs);
        return *session;
    }

    static void Post(Session& session, unsigned message, Point p, std::uint64_t nowMs) {
        session.OnMouse({message, 0, PackPoint(p), 0, MessageSource::kPosted}, kWineFrame, nowMs);
    }

    static Canvas Drawn(const Session& session, std::uint64_t nowMs) {
        Canvas canvas(BoardRect(kWineFrame));
        DrawBoard(canvas, session.Picture(kWineFrame, nowMs), kWineFrame);
        return canvas;
    }

    int Count(const std::string& fragment) const {
        return static_cast<int>(std::count_if(log_.begin(), log_.end(), [&](const auto& line) {
            return line.find(fragment) != std::string::npos;
        }));
    }

    std::vector<std::string> log_;
};

struct HoverCase {
    const char* name;
    HoverEffect effect;
    TileStyle style;
    int size;
    bool changesSamplePoint;
    friend void PrintTo(const HoverCase& c, std::ostream* out) { *out << c.name; }
};

class PracticeHoverTest : public PracticeTileEffectsTest,
                          public ::testing::WithParamInterface<HoverCase> {};

TEST_P(PracticeHoverTest, ChangesOnlyTheHoveredTileAndPulses) {
    constexpr Cell kHovered{3, 4};
    Options plainOptions;
    plainOptions.tiles = GetParam().style;
    plainOptions.tileSize = GetParam().size;
    Options hoverOptions = plainOptions;
    hoverOptions.hover = GetParam().effect;
    std::optional<Session> plain;
    std::optional<Session> hovered;
    Start(plainOptions, plain);
    Start(hoverOptions, hovered);
    for (Session* s : {&*plain, &*hovered}) Post(*s, kMouseMove, ClickPoint(kHovered), kStartMs);
    const Rect tile = TileRect(kHovered, kWineFrame, {GetParam().style, GetParam().size});
    const Rect reach{tile.left - kHoverReach, tile.top - kHoverReach, tile.right + kHoverReach,
                     tile.bottom + kHoverReach};
    std::set<std::vector<std::uint32_t>> looks;
    for (std::uint64_t ms = 0; ms <= 1000; ms += 100) {
        const std::uint64_t now = kStartMs + ms;
        const Canvas without = Drawn(*plain, now);
        const Canvas with = Drawn(*hovered, now);
        looks.insert(with.Pixels());
        const Rect& area = with.Area();
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (with.At({x, y}) == without.At({x, y})) continue;
                ASSERT_TRUE(reach.Contains({x, y})) << x << "," << y << " at " << ms << " ms";
                ASSERT_FALSE(IsTableColour(with.At({x, y})) &&
                             with.At({x, y}) !=
                                 without.At(SamplePointInClient(kHovered, kWineFrame)))
                    << "no other kind's colour";
            }
        }
        for (int i = 0; i < kCellCount; ++i) {
            const Cell cell{i / kBoardSize, i % kBoardSize};
            const Point p = SamplePointInClient(cell, kWineFrame);
            if (cell == kHovered && GetParam().changesSamplePoint) continue;
            ASSERT_EQ(with.At(p), without.At(p)) << "cell " << cell.row << "," << cell.column;
        }
    }
    EXPECT_GT(looks.size(), 2u) << "it shows, and it pulses (a frame stays still)";
    // The pointer off the board takes the effect away.
    for (Session* s : {&*plain, &*hovered}) Post(*s, kMouseMove, {1, 1}, kStartMs + 1100);
    EXPECT_EQ(Drawn(*hovered, kStartMs + 1200).Pixels(), Drawn(*plain, kStartMs + 1200).Pixels());
}

INSTANTIATE_TEST_SUITE_P(
    Effects, PracticeHoverTest,
    ::testing::Values(HoverCase{"GlowGem", HoverEffect::kGlow, TileStyle::kGem, 44, true},
                      HoverCase{"GlowPicture", HoverEffect::kGlow, TileStyle::kPicture, 40, true},
                      HoverCase{"GrowGem", HoverEffect::kGrow, TileStyle::kGem, 44, false},
                      HoverCase{"GrowFlatTouching", HoverEffect::kGrow, TileStyle::kFlat, 48,
                                false},
                      HoverCase{"GrowPicture", HoverEffect::kGrow, TileStyle::kPicture, 44, false}),
    [](const auto& info) { return info.param.name; });

TEST(PracticeTileEffects, AGrownTileNeverReachesAnotherCellsKeepOutSquare) {
    constexpr int kMostGrowth = 3;
    for (const Frame frame : {Frame{4, 23}, Frame{3, 29}, Frame{8, 31}, Frame{0, 0}}) {
        for (const int size : {40, 44, 48}) {
            const TileLook look{TileStyle::kFlat, size};
            for (int i = 0; i < kCellCount; ++i) {
                const Cell cell{i / kBoardSize, i % kBoardSize};
                const Rect tile = TileRect(cell, frame, look);
                const TileSprite grown =
                    Grown({tile, tile, kTileColours[0]}, cell, frame, kMostGrowth);
                EXPECT_EQ(grown.rect, (Rect{tile.left - kMostGrowth, tile.top - kMostGrowth,
                                            tile.right + kMostGrowth, tile.bottom + kMostGrowth}));
                EXPECT_EQ(Intersection(grown.shown, BoardRect(frame)), grown.shown);
                for (int j = 0; j < kCellCount; ++j) {
                    if (j == i) continue;
                    const Rect square = KeepOutSquare({j / kBoardSize, j % kBoardSize}, frame);
                    const Rect reached = Intersection(grown.shown, square);
                    if (!reached.Empty()) {
                        EXPECT_EQ(Intersection(reached, tile), reached);
                    }
                }
            }
        }
    }
}

TEST_F(PracticeTileEffectsTest, TheHoverFrameSurroundsTheTileAwayFromEverySamplePoint) {
    Options options;
    options.hover = HoverEffect::kFrame;
    std::optional<Session> session;
    Start(options, session);
    EXPECT_TRUE(session->Picture(kWineFrame, kStartMs).over.empty()) << "no pointer yet";
    Post(*session, kMouseMove, ClickPoint({6, 1}), kStartMs);
    const std::vector<ColourRect> frame = session->Picture(kWineFrame, kStartMs).over;
    ASSERT_FALSE(frame.empty());
    const Rect tile = TileRect({6, 1}, kWineFrame);
    for (const ColourRect& side : frame) {
        EXPECT_FALSE(IsTableColour(side.colour));
        EXPECT_EQ(Intersection(side.rect, {tile.left - kHoverReach, tile.top - kHoverReach,
                                           tile.right + kHoverReach, tile.bottom + kHoverReach}),
                  side.rect);
        for (int i = 0; i < kCellCount; ++i) {
            const Rect square = KeepOutSquare({i / kBoardSize, i % kBoardSize}, kWineFrame);
            EXPECT_TRUE(Intersection(side.rect, square).Empty());
        }
    }
}

TEST_F(PracticeTileEffectsTest, HoverEffectsWaitForTheBoardToRest) {
    Options options;
    options.hover = HoverEffect::kGlow;
    options.animationMs = 120;
    options.animation = AnimationStyle::kSmooth;
    std::optional<Session> session;
    Start(options, session);
    const Board& board = session->GetGame().GetBoard();
    for (int i = 0; i < kCellCount; ++i) {
        const Cell a{i / kBoardSize, i % kBoardSize};
        const Cell b{a.row, a.column + 1};
        if (!IsValidSwap(board, a, b)) continue;
        for (const Cell cell : {a, b}) {
            Post(*session, kMouseMove, ClickPoint(cell), kStartMs);
            Post(*session, kLeftButtonDown, ClickPoint(cell), kStartMs);
        }
        break;
    }
    ASSERT_TRUE(session->Animating());
    session->OnTick(kStartMs + 200);
    const BoardPicture moving = session->Picture(kWineFrame, kStartMs + 200);
    EXPECT_EQ(moving.tiles, session->Tiles(kWineFrame));
}

TEST_F(PracticeTileEffectsTest, ATwoTileHintPulsesBothTilesOfTheSwapUntilThePress) {
    constexpr std::uint64_t kWaitMs = 2000;
    constexpr std::uint64_t kHalfPulseMs = 500;
    Options options;
    options.idle.hint = true;
    options.hintSeconds = 2;
    options.hintTiles = 2;
    options.tiles = TileStyle::kPicture;
    std::optional<Session> session;
    Start(options, session);
    for (std::uint64_t now = kStartMs; now <= kStartMs + kWaitMs; now += kFrameMs)
        session->OnTick(now);
    session->OnTick(kStartMs + kWaitMs);
    const std::vector<Cell> cells = session->HintCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_TRUE(AreNeighbours(cells[0], cells[1]));
    EXPECT_TRUE(IsValidSwap(session->GetGame().GetBoard(), cells[0], cells[1]));
    EXPECT_EQ(session->Hint(), cells[0]);
    const auto text = [](Cell c) {
        return "[" + std::to_string(c.row) + "," + std::to_string(c.column) + "]";
    };
    EXPECT_EQ(Count(R"("event":"hint","cell":)" + text(cells[0]) + R"(,"cells":[)" +
                    text(cells[0]) + "," + text(cells[1]) + "]"),
              1);
    const std::uint64_t lit = kStartMs + kWaitMs + kHalfPulseMs;
    const BoardPicture picture = session->Picture(kWineFrame, lit);
    const std::vector<TileSprite> plain = session->Tiles(kWineFrame);
    const TileLook look{TileStyle::kPicture, kDefaultTileSize};
    ASSERT_EQ(picture.tiles.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        const bool hinted = plain[i].rect == TileRect(cells[0], kWineFrame, look) ||
                            plain[i].rect == TileRect(cells[1], kWineFrame, look);
        EXPECT_EQ(picture.tiles[i] == plain[i], !hinted);
        if (hinted) {
            EXPECT_FALSE(IsTableColour(picture.tiles[i].colour));
        }
    }
    // The whole face is lit, the patch on the sample point included.
    Canvas canvas(BoardRect(kWineFrame));
    DrawBoard(canvas, picture, kWineFrame);
    Canvas still(BoardRect(kWineFrame));
    DrawBoard(still, session->Picture(kWineFrame, kStartMs + kWaitMs), kWineFrame);
    for (const Cell cell : cells) {
        const Rect tile = TileRect(cell, kWineFrame, look);
        for (int y = tile.top; y < tile.bottom; ++y) {
            for (int x = tile.left; x < tile.right; ++x) {
                ASSERT_NE(canvas.At({x, y}), still.At({x, y})) << x << "," << y;
            }
        }
    }
    Post(*session, kLeftButtonDown, ClickPoint({0, 0}), lit);
    EXPECT_TRUE(session->HintCells().empty());
}

TEST_F(PracticeTileEffectsTest, DriftChangesOneTileAtATimeALittleAndBack) {
    constexpr std::uint64_t kRunMs = 20000;
    constexpr int kALittle = 40;
    Options options;
    options.drift = true;
    std::optional<Session> session;
    Start(options, session);
    const std::vector<TileSprite> plain = session->Tiles(kWineFrame);
    std::set<size_t> drifted;
    int stillFrames = 0;
    for (std::uint64_t now = kStartMs; now < kStartMs + kRunMs; now += kFrameMs) {
        session->OnTick(now);
        const BoardPicture picture = session->Picture(kWineFrame, now);
        int changed = 0;
        for (size_t i = 0; i < plain.size(); ++i) {
            if (picture.tiles[i] == plain[i]) continue;
            ++changed;
            drifted.insert(i);
            const std::uint32_t a = picture.tiles[i].colour;
            const std::uint32_t b = plain[i].colour;
            ASSERT_FALSE(IsTableColour(a)) << "never another kind's colour";
            ASSERT_EQ(picture.tiles[i].rect, plain[i].rect) << "in place";
            for (int shift = 0; shift <= 16; shift += 8) {
                const int d =
                    static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
                ASSERT_LE(std::abs(d), kALittle);
            }
        }
        ASSERT_LE(changed, 1) << "one tile at a time";
        stillFrames += changed == 0 ? 1 : 0;
    }
    EXPECT_GT(drifted.size(), 4u) << "tile after tile";
    EXPECT_GT(stillFrames, 0) << "and back";
}

// The same presses and frames with and without every new look and effect: the game, its
// answers and its log (but for the start and the hints) stay the same.
TEST_F(PracticeTileEffectsTest, LooksAndEffectsNeverChangeTheGame) {
    constexpr std::uint64_t kRunMs = 20000;
    constexpr std::uint64_t kPressEveryMs = 1100;
    struct Run {
        std::optional<Session> session;
        std::vector<std::string> log;
        Canvas canvas{BoardRect(kWineFrame)};  // kept, as the window keeps it
    };
    Run plain;
    Run dressed;
    for (Run* run : {&plain, &dressed}) {
        Options options;
        options.ready = ReadyMode::kNone;
        options.animationMs = 120;
        options.animation = AnimationStyle::kSmooth;
        options.idle.hint = true;
        options.hintSeconds = 1;
        options.lonePercent = 20;
        options.special = 2;
        if (run == &dressed) {
            options.tiles = TileStyle::kPicture;
            options.tileSize = 48;
            options.hintTiles = 2;
            options.hover = HoverEffect::kGrow;
            options.drift = true;
        }
        run->session.emplace(
            options, 12, [run](const std::string& line) { run->log.push_back(line); }, kStartMs);
    }
    int press = 0;
    for (std::uint64_t now = kStartMs; now < kStartMs + kRunMs; now += kFrameMs) {
        for (Run* run : {&plain, &dressed}) {
            run->session->OnTick(now);
            DrawBoard(run->canvas, run->session->Picture(kWineFrame, now), kWineFrame);
        }
        if ((now - kStartMs) % kPressEveryMs < kFrameMs) {
            // In turn: a valid swap on the board, a neighbour that may not be one, a press
            // that only selects (the first two take effect only once the board rests).
            std::vector<Cell> cells;
            const Board& board = plain.session->GetGame().GetBoard();
            switch (press++ % 3) {
                case 0:
                    for (int i = 0; i < kCellCount && cells.empty(); ++i) {
                        const Cell a{i / kBoardSize, i % kBoardSize};
                        if (IsValidSwap(board, a, {a.row, a.column + 1})) {
                            cells = {a, {a.row, a.column + 1}};
                        }
                    }
                    break;
                case 1:
                    cells = {{press % kBoardSize, 2}, {press % kBoardSize, 3}};
                    break;
                default:
                    cells = {{press % kBoardSize, press % kBoardSize}};
                    break;
            }
            for (const Cell cell : cells) {
                for (Run* run : {&plain, &dressed}) {
                    Post(*run->session, kMouseMove, ClickPoint(cell), now);
                    Post(*run->session, kLeftButtonDown, ClickPoint(cell), now);
                }
            }
        }
        ASSERT_EQ(plain.session->GetGame().GetBoard(), dressed.session->GetGame().GetBoard());
        ASSERT_EQ(plain.session->Selection(), dressed.session->Selection());
        ASSERT_EQ(plain.session->Animating(), dressed.session->Animating());
    }
    const auto gameLines = [](const std::vector<std::string>& log) {
        std::vector<std::string> lines;
        for (const std::string& line : log) {
            if (line.find(R"("event":"start")") == std::string::npos &&
                line.find(R"("event":"hint")") == std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    };
    EXPECT_EQ(gameLines(plain.log), gameLines(dressed.log));
    for (const char* seen : {R"("valid":true)", R"("valid":false)", R"("event":"hint")"}) {
        EXPECT_GT(std::count_if(plain.log.begin(), plain.log.end(),
                                [&](const std::string& line) {
                                    return line.find(seen) != std::string::npos;
                                }),
                  0)
            << seen;
    }
}

}  // namespace
}  // namespace practice
