#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "palette.h"
#include "picture.h"
#include "practice_session_driver.h"
#include "selection_look.h"
#include "tile_colours.h"

namespace practice {
namespace {

constexpr std::uint64_t kStartMs = SessionDriver::kStartMs;
constexpr Frame kFrame = SessionDriver::kFrame;
constexpr std::uint64_t kSeed = 12;
constexpr Cell kSelected{3, 4};
// How far past its tile each look may reach: the frame's 2 px, the marker's 3.
constexpr int kFrameReach = 2;
constexpr int kMarkerReach = 3;
constexpr std::uint64_t kOneSecondMs = 1000;

Rect Widened(const Rect& r, int by) {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

struct LookCase {
    const char* name;
    TileStyle style;
    int size;
    friend void PrintTo(const LookCase& c, std::ostream* out) { *out << c.name; }
};

// Two sessions alike but for the selection's look; only the styled one selects, so that the
// plain one shows the board as it is.
class PracticeSelectionLookTest : public ::testing::TestWithParam<LookCase> {
  protected:
    void Start(SelectionStyle style, IdleKinds idle = {}) {
        for (SessionDriver* driver : {&plain_, &styled_}) {
            Options options;
            options.ready = ReadyMode::kNone;
            options.seed = kSeed;
            options.tiles = GetParam().style;
            options.tileSize = GetParam().size;
            options.idle = idle;
            if (driver == &styled_) options.selection = style;
            driver->Start(options);
        }
    }
    void Select(Cell cell, std::uint64_t nowMs) { styled_.Press(cell, nowMs); }
    static Canvas Drawn(SessionDriver& driver, std::uint64_t nowMs) {
        Canvas canvas(BoardRect(kFrame));
        DrawBoard(canvas, driver.Get().Picture(kFrame, nowMs), kFrame);
        return canvas;
    }
    TileLook Look() const { return {GetParam().style, GetParam().size}; }

    SessionDriver plain_;
    SessionDriver styled_;
};

TEST_P(PracticeSelectionLookTest, FramePulseFramesAtOnceThenPulsesTheFaceThroughItsOwnColour) {
    Start(SelectionStyle::kFramePulse);
    Select(kSelected, kStartMs);
    const Rect tile = TileRect(kSelected, kFrame, Look());
    const Point sample = SamplePointInClient(kSelected, kFrame);
    const std::uint32_t own = Drawn(plain_, kStartMs).At(sample);
    ASSERT_TRUE(IsTableColour(own));

    // At once: the frame in the gap around the tile, nothing else changed.
    const Canvas first = Drawn(styled_, kStartMs);
    const Canvas plainFirst = Drawn(plain_, kStartMs);
    int framed = 0;
    for (int y = first.Area().top; y < first.Area().bottom; ++y) {
        for (int x = first.Area().left; x < first.Area().right; ++x) {
            if (first.At({x, y}) == plainFirst.At({x, y})) continue;
            ++framed;
            ASSERT_TRUE(Widened(tile, kFrameReach).Contains({x, y}) && !tile.Contains({x, y}))
                << x << "," << y << " lies off the gap around the tile";
            ASSERT_FALSE(IsTableColour(first.At({x, y})));
        }
    }
    EXPECT_GT(framed, 0) << "the frame shows at once";

    // Every millisecond of the wait and the first cycle after it.
    bool changed = false;
    bool backToOwn = false;
    const std::uint64_t cycleEnd = kSelectionPulseDelayMs + kSelectionPulsePeriodMs;
    for (std::uint64_t ms = 0; ms <= cycleEnd; ++ms) {
        const std::uint32_t colour = Drawn(styled_, kStartMs + ms).At(sample);
        if (ms < kSelectionPulseDelayMs) {
            ASSERT_EQ(colour, own) << ms << " ms";
            continue;
        }
        ASSERT_TRUE(colour == own || !IsTableColour(colour)) << "never another kind's colour";
        changed = changed || colour != own;
        backToOwn = backToOwn || (changed && colour == own);
    }
    EXPECT_TRUE(changed) << "the face pulses from 100 ms on";
    EXPECT_TRUE(backToOwn) << "and comes back through its own colour";

    // At the pulse's height the whole tile is lit; every other sample point is as it was.
    const std::uint64_t height = kStartMs + kSelectionPulseDelayMs + kSelectionPulsePeriodMs / 2;
    const Canvas lit = Drawn(styled_, height);
    const Canvas still = Drawn(plain_, height);
    for (int y = tile.top; y < tile.bottom; ++y) {
        for (int x = tile.left; x < tile.right; ++x) {
            ASSERT_NE(lit.At({x, y}), still.At({x, y})) << x << "," << y;
        }
    }
    for (int i = 0; i < kCellCount; ++i) {
        const Cell cell{i / kBoardSize, i % kBoardSize};
        if (cell == kSelected) continue;
        ASSERT_EQ(lit.At(SamplePointInClient(cell, kFrame)),
                  still.At(SamplePointInClient(cell, kFrame)));
    }
    styled_.Get().OnTick(height);
    EXPECT_EQ(styled_.Get().NextWakeMs(), height + kFrameMs) << "frames keep coming to pulse";
}

TEST_P(PracticeSelectionLookTest, TheMarkerLiesStillUnderTheTileShowingOnlyAroundIt) {
    Start(SelectionStyle::kMarker);
    Select(kSelected, kStartMs);
    const Rect tile = TileRect(kSelected, kFrame, Look());
    const Canvas first = Drawn(styled_, kStartMs);
    const Canvas plain = Drawn(plain_, kStartMs);
    int marked = 0;
    for (int y = first.Area().top; y < first.Area().bottom; ++y) {
        for (int x = first.Area().left; x < first.Area().right; ++x) {
            if (first.At({x, y}) == plain.At({x, y})) continue;
            ++marked;
            ASSERT_TRUE(Widened(tile, kMarkerReach).Contains({x, y}))
                << x << "," << y << " lies off the marker's square";
            ASSERT_FALSE(tile.Contains({x, y})) << "the tile is drawn over it";
            ASSERT_FALSE(IsTableColour(first.At({x, y})));
        }
    }
    EXPECT_GT(marked, 0) << "it shows in the gaps around the tile";
    for (std::uint64_t ms = 0; ms <= kOneSecondMs; ms += kFrameMs) {
        ASSERT_EQ(Drawn(styled_, kStartMs + ms).Pixels(), first.Pixels()) << "still at " << ms;
    }
    EXPECT_FALSE(styled_.Get().NextWakeMs().has_value()) << "nothing to redraw";
}

TEST_P(PracticeSelectionLookTest, AnyLookButTheRingTakesTheRingAwayEvenWithMarks) {
    for (const SelectionStyle style : {SelectionStyle::kFramePulse, SelectionStyle::kMarker}) {
        IdleKinds marks;
        marks.marks = true;
        Start(style, marks);
        Select(kSelected, kStartMs);
        plain_.Press(kSelected, kStartMs);
        const BoardPicture picture = styled_.Get().Picture(kFrame, kStartMs);
        EXPECT_FALSE(picture.plainSelection.has_value());
        for (const ColourRect& spot : picture.over) {
            EXPECT_TRUE(Intersection(spot.rect, TileRect(kSelected, kFrame, Look())).Empty())
                << "no ring over the tile's edge";
        }
        const BoardPicture ringed = plain_.Get().Picture(kFrame, kStartMs);
        EXPECT_NE(ringed.over, picture.over) << "marks ring the selection without the option";
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, PracticeSelectionLookTest,
                         ::testing::Values(LookCase{"gem", TileStyle::kGem, kDefaultTileSize},
                                           LookCase{"small_flat", TileStyle::kFlat, kMinTileSize},
                                           LookCase{"picture", TileStyle::kPicture, 42}),
                         [](const ::testing::TestParamInfo<LookCase>& info) {
                             return info.param.name;
                         });

TEST(PracticeSelectionLook, FrameAndMarkerKeepAwayFromEverySamplePoint) {
    for (const Frame frame : {Frame{4, 23}, Frame{3, 29}, Frame{0, 0}}) {
        for (const int size : {kMinTileSize, kDefaultTileSize, kMaxTileSize}) {
            const TileLook look{TileStyle::kFlat, size};
            for (int i = 0; i < kCellCount; ++i) {
                const Cell cell{i / kBoardSize, i % kBoardSize};
                std::vector<ColourRect> drawn = SelectionFrame(cell, frame, look);
                const std::vector<ColourRect> marker = SelectionMarker(cell, frame, look);
                ASSERT_FALSE(drawn.empty());
                ASSERT_FALSE(marker.empty());
                drawn.insert(drawn.end(), marker.begin(), marker.end());
                for (const ColourRect& spot : drawn) {
                    ASSERT_FALSE(IsTableColour(spot.colour));
                    ASSERT_EQ(Intersection(spot.rect, BoardRect(frame)), spot.rect);
                    for (int j = 0; j < kCellCount; ++j) {
                        ASSERT_TRUE(
                            Intersection(spot.rect,
                                         KeepOutSquare({j / kBoardSize, j % kBoardSize}, frame))
                                .Empty());
                    }
                }
            }
        }
    }
}

TEST(PracticeSelectionLook, NoSelectionShowsWhileTheBoardAnimates) {
    for (const SelectionStyle style : {SelectionStyle::kFramePulse, SelectionStyle::kMarker}) {
        SessionDriver plain;
        SessionDriver styled;
        for (SessionDriver* driver : {&plain, &styled}) {
            Options options;
            options.ready = ReadyMode::kNone;
            options.seed = kSeed;
            options.animationMs = 120;
            options.clickOn = ClickOn::kRelease;
            if (driver == &styled) options.selection = style;
            driver->Start(options);
            const Board& board = driver->Get().GetGame().GetBoard();
            for (int i = 0; i < kCellCount; ++i) {
                const Cell a{i / kBoardSize, i % kBoardSize};
                const Cell b{a.row, a.column + 1};
                if (!IsValidSwap(board, a, b)) continue;
                driver->Press(a, kStartMs);
                driver->Press(b, kStartMs);
                break;
            }
            ASSERT_TRUE(driver->Get().Animating());
            // Queued for the rest; it selects then, at once.
            driver->Press(kSelected, kStartMs + 1);
        }
        std::uint64_t now = kStartMs;
        while (styled.Get().Animating()) {
            now = styled.Get().NextWakeMs().value();
            plain.Get().OnTick(now);
            styled.Get().OnTick(now);
            const BoardPicture a = plain.Get().Picture(kFrame, now);
            const BoardPicture b = styled.Get().Picture(kFrame, now);
            if (styled.Get().Animating()) {
                ASSERT_EQ(a.tiles, b.tiles);
                ASSERT_EQ(a.under, b.under);
                ASSERT_EQ(a.over, b.over);
            }
        }
        ASSERT_EQ(styled.Get().Selection(), kSelected);
        const BoardPicture rested = styled.Get().Picture(kFrame, now);
        EXPECT_FALSE(rested.under.empty() && rested.over.empty()) << "shown at once at the rest";
    }
}

}  // namespace
}  // namespace practice
