#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "floaters.h"
#include "palette.h"
#include "tile_colours.h"

namespace practice {
namespace {

constexpr Frame kWineFrame{4, 23};
constexpr std::uint64_t kMoveMs = 5000;
constexpr std::uint64_t kStageMs = 100;
constexpr std::uint64_t kSeed = 17;
// Frames seen or expected: Wine, Windows 10 and 11, a tall caption, none at all.
const Frame kFrames[] = {{4, 23}, {8, 31}, {4, 29}, {0, 0}};
// One spark is born every so often, never two at once and never a long wait.
constexpr std::uint64_t kShortestGapMs = 400;
constexpr std::uint64_t kLongestGapMs = 700;

// A move that clears a row of three in row 5, then a column of four in column 6.
MoveResult TwoCascades() {
    const std::vector<std::string> full(kBoardSize, "01234567");
    std::vector<std::string> firstCleared = full;
    firstCleared[5] = "01...567";
    std::vector<std::string> secondCleared = full;
    for (int row = 2; row <= 5; ++row) secondCleared[static_cast<size_t>(row)][6] = '.';
    MoveResult move;
    move.cascades = 2;
    move.cleared = 7;
    for (const auto& rows : {full, firstCleared, full, full, secondCleared, full, full}) {
        move.steps.push_back(Board::FromRows(rows));
    }
    return move;
}

struct StartCase {
    std::uint64_t stageMs;
    AnimationStyle style;
    std::uint64_t firstStart;  // after the move
    std::uint64_t secondStart;
};

class PracticeScoreTextStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(PracticeScoreTextStartTest, EachCascadeStartsATextOverItsTilesAsTheyClear) {
    const StartCase& c = GetParam();
    const std::vector<ScoreText> texts = MoveScoreTexts(TwoCascades(), kMoveMs, c.stageMs, c.style);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].startMs, kMoveMs + c.firstStart);
    EXPECT_EQ(texts[0].from, (Cell{5, 3})) << "the middle of the row";
    EXPECT_EQ(texts[0].points, 3 * kPointsPerTile);
    EXPECT_EQ(texts[1].startMs, kMoveMs + c.secondStart);
    EXPECT_EQ(texts[1].from, (Cell{3, 6})) << "the upper of the column's middle two";
    EXPECT_EQ(texts[1].points, 4 * kPointsPerTile);
}

INSTANTIATE_TEST_SUITE_P(
    Animations, PracticeScoreTextStartTest,
    ::testing::Values(StartCase{0, AnimationStyle::kSteps, 0, 0},
                      StartCase{0, AnimationStyle::kSmooth, 0, 0},
                      // Smooth: swap, then per cascade a fade and a fall.
                      StartCase{kStageMs, AnimationStyle::kSmooth, kStageMs, 3 * kStageMs},
                      // Steps: the swapped board, then per cascade three boards.
                      StartCase{kStageMs, AnimationStyle::kSteps, kStageMs, 4 * kStageMs}));

TEST(PracticeScoreText, ShowsTheClearedTilesPoints) {
    EXPECT_EQ(ScoreLabel(30), "+30");
    EXPECT_EQ(ScoreLabel(120), "+120");
}

bool Holds(const std::optional<Rect>& box, Point p) { return box && box->Contains(p); }

TEST(PracticeScoreText, RisesFromItsCellAcrossTheSamplePointsOfTheCellsAbove) {
    constexpr int kCellsCrossed = 3;
    for (const Frame frame : kFrames) {
        for (const Cell from : {Cell{7, 0}, Cell{5, 3}, Cell{3, 7}}) {
            const ScoreText text{kMoveMs, from, 30};
            const std::uint64_t end = kMoveMs + kScoreTextLifeMs;
            EXPECT_TRUE(
                Holds(ScoreTextBox(text, kMoveMs, frame), SamplePointInClient(from, frame)));
            for (int up = 1; up <= kCellsCrossed && from.row - up >= 0; ++up) {
                const Point above = SamplePointInClient({from.row - up, from.column}, frame);
                bool crossed = false;
                for (std::uint64_t ms = kMoveMs; ms < end; ++ms) {
                    crossed = crossed || Holds(ScoreTextBox(text, ms, frame), above);
                }
                EXPECT_TRUE(crossed) << from.row << "," << from.column << " up " << up;
            }
            int lastTop = std::numeric_limits<int>::max();
            for (std::uint64_t ms = kMoveMs; ms < end; ms += kFrameMs) {
                const std::optional<Rect> box = ScoreTextBox(text, ms, frame);
                ASSERT_TRUE(box.has_value());
                EXPECT_LE(box->top, lastTop) << "it only rises";
                EXPECT_EQ(box->bottom - box->top, kScoreTextHeight);
                lastTop = box->top;
            }
            EXPECT_FALSE(ScoreTextBox(text, kMoveMs - 1, frame).has_value()) << "not before";
            EXPECT_FALSE(ScoreTextBox(text, end, frame).has_value()) << "gone after its life";
            EXPECT_FALSE(ScoreTextBox(text, end + kScoreTextLifeMs, frame).has_value());
        }
    }
}

TEST(PracticeSpark, EveryFlightCrossesTheBoardThroughAFewSamplePointsAtItsSpeed) {
    constexpr int kFlights = 300;
    constexpr int kFewestCrossed = 3;
    for (const Frame frame : kFrames) {
        const Rect board = BoardRect(frame);
        std::set<std::pair<int, int>> directions;
        std::uint64_t lastBorn = 0;
        for (std::uint64_t n = 0; n < kFlights; ++n) {
            const SparkFlight flight = SparkNumber(kSeed, n, frame);
            EXPECT_GE(flight.speed, kSparkMinSpeed);
            EXPECT_LE(flight.speed, kSparkMaxSpeed);
            if (n > 0) {
                EXPECT_GE(flight.bornMs - lastBorn, kShortestGapMs) << n;
                EXPECT_LE(flight.bornMs - lastBorn, kLongestGapMs) << n;
            }
            lastBorn = flight.bornMs;
            directions.insert({flight.step.x, flight.step.y});
            ASSERT_LE(std::abs(flight.step.x), 1);
            ASSERT_LE(std::abs(flight.step.y), 1);
            const auto place = [&](int steps) {
                return Point{flight.from.x + steps * flight.step.x,
                             flight.from.y + steps * flight.step.y};
            };
            // It flies in from outside the board and out again.
            const auto outside = [&](Point p) {
                const Rect spark{p.x - kSparkSize, p.y - kSparkSize, p.x + kSparkSize,
                                 p.y + kSparkSize};
                return Intersection(spark, board).Empty();
            };
            EXPECT_TRUE(outside(place(0))) << n;
            EXPECT_TRUE(outside(place(flight.steps))) << n;
            int crossed = 0;
            for (int i = 0; i < kCellCount; ++i) {
                const Point p = SamplePointInClient({i / kBoardSize, i % kBoardSize}, frame);
                for (int s = 0; s <= flight.steps; ++s) {
                    if (place(s).x == p.x && place(s).y == p.y) ++crossed;
                }
            }
            EXPECT_GE(crossed, kFewestCrossed) << n;
        }
        EXPECT_EQ(directions.size(), 8u) << "across, down and diagonally, both ways";
    }
}

bool InFlight(const SparkFlight& flight, std::uint64_t ms, std::uint64_t sinceMs) {
    const std::vector<SparkFlight> flights = FlightsAt(kSeed, ms, sinceMs, kWineFrame);
    return std::any_of(flights.begin(), flights.end(),
                       [&](const SparkFlight& f) { return f.bornMs == flight.bornMs; });
}

TEST(PracticeSpark, FliesFromItsBirthForItsLifeOnABoardAtRestSinceThen) {
    for (std::uint64_t n = 0; n < 20; ++n) {
        const SparkFlight flight = SparkNumber(kSeed, n, kWineFrame);
        const std::uint64_t born = flight.bornMs;
        const std::uint64_t end = born + flight.LifeMs();
        EXPECT_TRUE(InFlight(flight, born, 0)) << n;
        EXPECT_TRUE(InFlight(flight, end - 1, 0)) << n;
        EXPECT_TRUE(InFlight(flight, end - 1, born)) << n;
        EXPECT_FALSE(InFlight(flight, end - 1, born + 1)) << "born before the rest " << n;
        EXPECT_FALSE(InFlight(flight, end, 0)) << "its life is over " << n;
        if (born > 0) {
            EXPECT_FALSE(InFlight(flight, born - 1, 0)) << "not yet born " << n;
        }
    }
}

TEST(PracticeSpark, IsABrightSquareAheadOfItsTrailCutToTheBoard) {
    const Rect board = BoardRect(kWineFrame);
    for (std::uint64_t ms = 0; ms < 10 * kSparkSlotMs; ms += kFrameMs) {
        for (const SparkFlight& flight : FlightsAt(kSeed, ms, 0, kWineFrame)) {
            const std::uint64_t age = ms - flight.bornMs;
            const std::vector<ColourRect> pieces = SparkPieces(flight, age, kWineFrame);
            const Point at = flight.PlaceAt(flight.StepsAt(age));
            if (board.Contains(at)) {
                ASSERT_FALSE(pieces.empty());
                EXPECT_EQ(pieces.back().colour, kSparkColour) << "drawn over its trail";
                EXPECT_TRUE(pieces.back().rect.Contains(at));
                EXPECT_LE(pieces.back().rect.right - pieces.back().rect.left, kSparkSize);
            }
            for (const ColourRect& piece : pieces) {
                ASSERT_EQ(Intersection(piece.rect, board), piece.rect);
                ASSERT_FALSE(piece.rect.Empty());
                ASSERT_TRUE(piece.colour == kSparkColour || piece.colour == kSparkTrailColour);
            }
        }
    }
}

TEST(PracticeSpark, FramesAtRestShowSparksOverManySamplePoints) {
    constexpr std::uint64_t kRunMs = 10000;
    constexpr int kFewestCovered = 20;
    const Frame frame = kWineFrame;
    std::set<int> covered;
    int framesWithSparks = 0;
    for (std::uint64_t ms = 0; ms < kRunMs; ms += kFrameMs) {
        const std::vector<ColourRect> pieces = SparksAt(kSeed, ms, 0, frame);
        framesWithSparks += pieces.empty() ? 0 : 1;
        for (const ColourRect& piece : pieces) {
            for (int i = 0; i < kCellCount; ++i) {
                if (piece.rect.Contains(
                        SamplePointInClient({i / kBoardSize, i % kBoardSize}, frame))) {
                    covered.insert(i);
                }
            }
        }
    }
    EXPECT_GE(static_cast<int>(covered.size()), kFewestCovered);
    EXPECT_GT(framesWithSparks, static_cast<int>(kRunMs / kFrameMs / 2)) << "most of the time";
}

TEST(PracticeFloaters, NoFloaterTakesATableColourOrTheBoards) {
    for (const std::uint32_t colour :
         {kScoreTextColour, kScoreTextOutline, kSparkColour, kSparkTrailColour}) {
        EXPECT_FALSE(IsTableColour(colour)) << std::hex << colour;
        EXPECT_NE(colour, kBoardFrameColour);
        EXPECT_NE(colour, kBackgroundColour);
        for (const std::uint32_t kind : kTileColours) EXPECT_NE(colour, kind);
    }
}

}  // namespace
}  // namespace practice
