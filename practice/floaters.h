#pragma once
// Floaters (--floaters): things a real game draws over the board that are no tiles and
// travel across tile centres while the tiles stand still: a score text rising from each
// line a move clears, and sparks flying across the board at rest. Where they stand is worked
// out here from the seed, the time and the moves played; the window draws them over
// everything, cut to the board's area. They never feed back into the game.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board.h"
#include "decoration.h"
#include "game.h"
#include "layout.h"
#include "options.h"
#include "palette.h"

namespace practice {

// A score text shows for a second, rising three cells' pitch as it goes.
constexpr std::uint64_t kScoreTextLifeMs = 1000;
constexpr int kScoreTextRise = 3 * kCellPitch;
constexpr int kPointsPerTile = 10;
// The text's font: its characters' height, and about how wide a bold digit is.
constexpr int kScoreTextHeight = 22;
constexpr int kScoreTextCharWidth = 14;
// Bright yellow in a dark outline; no colour of a tile's table, nor the board's.
constexpr std::uint32_t kScoreTextColour = Colour(0xFF, 0xF1, 0x76);
constexpr std::uint32_t kScoreTextOutline = Colour(0x1C, 0x10, 0x33);
// White as many games draw it (--white-score-text); no kind is drawn white.
constexpr std::uint32_t kWhiteScoreTextColour = Colour(0xFF, 0xFF, 0xFF);
constexpr int kScoreTextOutlineWidth = 2;
// A spark is a white-hot square with an amber trail behind it.
constexpr int kSparkSize = 4;
constexpr int kSparkTrailSize = 2;
constexpr int kSparkTrailSteps = 12;
constexpr std::uint32_t kSparkColour = Colour(0xFF, 0xFF, 0xF5);
constexpr std::uint32_t kSparkTrailColour = Colour(0xFF, 0xB3, 0x47);
// One spark is born every 400 to 700 ms and flies at 300 to 600 pixels a second.
constexpr std::uint64_t kSparkSlotMs = 550;
constexpr int kSparkJitterMs = 150;
constexpr int kSparkMinSpeed = 300;
constexpr int kSparkMaxSpeed = 600;

struct ScoreText {
    std::uint64_t startMs = 0;  // as its tiles start to clear, on the session's clock
    Cell from;                  // the cleared cell it rises from
    int points = 0;
};

// The texts a valid move played at moveMs starts: one per cascade, over the tiles it
// cleared (from the cleared cell nearest their middle), as the cascade's clearing starts to
// show: with an animation of stageMs a stage, at its clearing stage; without (0), at once.
std::vector<ScoreText> MoveScoreTexts(const MoveResult& move, std::uint64_t moveMs,
                                      std::uint64_t stageMs, AnimationStyle style);
// The same with each cascade's clearing starting clearingMs[cascade] after the move.
std::vector<ScoreText> MoveScoreTexts(const MoveResult& move, std::uint64_t moveMs,
                                      const std::vector<std::uint64_t>& clearingMs);
// What a text shows, e.g. "+30".
std::string ScoreLabel(int points);
// The text's box in client coordinates at nowMs: centred on its cell's sample point at the
// start, risen kScoreTextRise pixels by the end; none before the start and from the end of
// its life on.
std::optional<Rect> ScoreTextBox(const ScoreText& text, std::uint64_t nowMs, Frame frame);

// A spark's flight along a row, a column or a diagonal of sample points, from just outside
// the board on one side to just outside it on the other.
struct SparkFlight {
    std::uint64_t bornMs = 0;  // since the game started
    Point from;                // the first place of its centre
    Point step;                // one pixel on: x and y each -1, 0 or 1
    int steps = 0;             // from the first place to the last
    int speed = 0;             // pixels a second along the flight
    // How far along the flight the spark is `age` ms after its birth, in steps.
    int StepsAt(std::uint64_t age) const;
    // Where its centre is after so many steps.
    Point PlaceAt(int steps) const;
    std::uint64_t LifeMs() const;
};

// Spark number n (from 0) of the game's seed.
SparkFlight SparkNumber(std::uint64_t seed, std::uint64_t n, Frame frame);
// The sparks in flight ms after the game started, born at sinceMs or later.
std::vector<SparkFlight> FlightsAt(std::uint64_t seed, std::uint64_t ms, std::uint64_t sinceMs,
                                   Frame frame);
// A spark `age` ms into its flight as coloured squares, its trail first, then the spark
// itself, cut to the board's area.
std::vector<ColourRect> SparkPieces(const SparkFlight& flight, std::uint64_t age, Frame frame);
// Every spark in flight ms after the game started, born at sinceMs or later, in pieces.
std::vector<ColourRect> SparksAt(std::uint64_t seed, std::uint64_t ms, std::uint64_t sinceMs,
                                 Frame frame);

// Everything floating over the board at a moment, as the window draws it.
struct FloatingText {
    std::string label;
    Rect box;
    std::uint32_t colour = kScoreTextColour;  // inside its outline
};
struct FloaterPicture {
    std::vector<FloatingText> texts;
    std::vector<ColourRect> sparks;
    std::vector<ColourRect> lightBand;  // --light-band (light_band.h), under the sparks
};

}  // namespace practice
