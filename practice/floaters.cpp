#include "floaters.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "idle_maths.h"
#include "move_stages.h"

namespace practice {
namespace {

constexpr double kMillisecondsPerSecond = 1000;
// Keeps the sparks' draws apart from every other use of the seed.
constexpr std::uint64_t kSparkSalt = 0x537061726BULL;
enum SparkChoice : std::uint64_t { kBirth, kSpeed, kLineKind, kLine, kBackwards };
// Sparks fly along a row, a column, a diagonal down to the right or one down to the left;
// diagonals through fewer sample points than this are left out.
enum LineKind { kRow, kColumn, kDiagonal, kAntiDiagonal, kLineKinds };
constexpr int kMinDiagonalCells = 3;
constexpr int kDiagonals = 2 * (kBoardSize - kMinDiagonalCells) + 1;
constexpr int kSigns = 2;
// A spark starts and ends this far outside the board, so it flies in and out whole.
constexpr int kSparkMargin = kSparkSize + kSparkTrailSteps;
// Sparks live under 2 s; older ones are not looked for.
constexpr std::uint64_t kSparkLookBackMs = 3000;

std::uint64_t Word(int value) { return static_cast<std::uint64_t>(value); }

// The cleared cell nearest the cells' middle; the first in reading order on a tie.
Cell MiddleCell(const std::vector<Cell>& cells) {
    double row = 0;
    double column = 0;
    for (const Cell cell : cells) {
        row += cell.row;
        column += cell.column;
    }
    row /= static_cast<double>(cells.size());
    column /= static_cast<double>(cells.size());
    const auto distance = [&](Cell cell) {
        return std::hypot(cell.row - row, cell.column - column);
    };
    return *std::min_element(cells.begin(), cells.end(),
                             [&](Cell a, Cell b) { return distance(a) < distance(b); });
}

// Pixels one step moves along the flight.
double StepLength(Point step) { return std::hypot(step.x, step.y); }

// How many steps from p stay inside the board going by `step`.
int StepsInside(Point p, Point step, const Rect& board) {
    int most = std::numeric_limits<int>::max();
    if (step.x > 0) most = std::min(most, board.right - 1 - p.x);
    if (step.x < 0) most = std::min(most, p.x - board.left);
    if (step.y > 0) most = std::min(most, board.bottom - 1 - p.y);
    if (step.y < 0) most = std::min(most, p.y - board.top);
    return most;
}

// A sample point the line goes through and its direction down or to the right.
struct Line {
    Cell through;
    Point step;
};

Line LineNumber(LineKind kind, int number) {
    switch (kind) {
        case kRow:
            return {{number, 0}, {1, 0}};
        case kColumn:
            return {{0, number}, {0, 1}};
        case kDiagonal: {
            // Column minus row, from the lower left to the upper right corner.
            const int shift = number - (kBoardSize - kMinDiagonalCells);
            return {{std::max(0, -shift), std::max(0, shift)}, {1, 1}};
        }
        default: {
            // kAntiDiagonal: row plus column, from the upper left to the lower right corner.
            const int sum = number + kMinDiagonalCells - 1;
            return {{std::max(0, sum - (kBoardSize - 1)), std::min(kBoardSize - 1, sum)}, {-1, 1}};
        }
    }
}

Rect Square(Point centre, int size) {
    const int half = size / 2;
    return {centre.x - half, centre.y - half, centre.x - half + size, centre.y - half + size};
}

void AddCut(std::vector<ColourRect>& out, const Rect& r, const Rect& board, std::uint32_t colour) {
    const Rect shown = Intersection(r, board);
    if (!shown.Empty()) out.push_back({shown, colour});
}

}  // namespace

std::vector<ScoreText> MoveScoreTexts(const MoveResult& move, std::uint64_t moveMs,
                                      std::uint64_t stageMs, AnimationStyle style) {
    std::vector<std::uint64_t> clearingMs;
    for (int cascade = 0; cascade < move.cascades; ++cascade) {
        clearingMs.push_back(static_cast<std::uint64_t>(ClearingStage(style, cascade)) * stageMs);
    }
    return MoveScoreTexts(move, moveMs, clearingMs);
}

std::vector<ScoreText> MoveScoreTexts(const MoveResult& move, std::uint64_t moveMs,
                                      const std::vector<std::uint64_t>& clearingMs) {
    std::vector<ScoreText> texts;
    for (int cascade = 0; cascade < move.cascades; ++cascade) {
        const std::vector<Cell> cells = ClearedCells(move, cascade);
        if (cells.empty() || static_cast<size_t>(cascade) >= clearingMs.size()) continue;
        texts.push_back({moveMs + clearingMs[static_cast<size_t>(cascade)], MiddleCell(cells),
                         static_cast<int>(cells.size()) * kPointsPerTile});
    }
    return texts;
}

std::string ScoreLabel(int points) {
    // Appended rather than prefixed: gcc 12 warns of a false overlap for "+" + text.
    std::string label(1, '+');
    label += std::to_string(points);
    return label;
}

std::optional<Rect> ScoreTextBox(const ScoreText& text, std::uint64_t nowMs, Frame frame) {
    if (nowMs < text.startMs || nowMs - text.startMs >= kScoreTextLifeMs) return std::nullopt;
    const auto rise = static_cast<int>(static_cast<std::uint64_t>(kScoreTextRise) *
                                       (nowMs - text.startMs) / kScoreTextLifeMs);
    const Point sample = SamplePointInClient(text.from, frame);
    const int width = static_cast<int>(ScoreLabel(text.points).size()) * kScoreTextCharWidth;
    const int left = sample.x - width / 2;
    const int top = sample.y - rise - kScoreTextHeight / 2;
    return Rect{left, top, left + width, top + kScoreTextHeight};
}

int SparkFlight::StepsAt(std::uint64_t age) const {
    const double along = static_cast<double>(age) * speed / kMillisecondsPerSecond;
    return static_cast<int>(along / StepLength(step));
}

Point SparkFlight::PlaceAt(int steps) const {
    return {from.x + steps * step.x, from.y + steps * step.y};
}

std::uint64_t SparkFlight::LifeMs() const {
    return static_cast<std::uint64_t>(
        std::ceil(steps * StepLength(step) * kMillisecondsPerSecond / speed));
}

SparkFlight SparkNumber(std::uint64_t seed, std::uint64_t n, Frame frame) {
    const auto choose = [&](SparkChoice choice, int bound) {
        return IdleChoice(seed, {kSparkSalt, n, choice}, bound);
    };
    SparkFlight flight;
    flight.bornMs = n * kSparkSlotMs + Word(choose(kBirth, kSparkJitterMs + 1));
    flight.speed = kSparkMinSpeed + choose(kSpeed, kSparkMaxSpeed - kSparkMinSpeed + 1);
    const auto kind = static_cast<LineKind>(choose(kLineKind, kLineKinds));
    const int lines = kind == kRow || kind == kColumn ? kBoardSize : kDiagonals;
    Line line = LineNumber(kind, choose(kLine, lines));
    if (choose(kBackwards, kSigns) != 0) line.step = {-line.step.x, -line.step.y};
    const Rect board = BoardRect(frame);
    const Point through = SamplePointInClient(line.through, frame);
    const Point back{-line.step.x, -line.step.y};
    const int behind = StepsInside(through, back, board) + kSparkMargin;
    const int ahead = StepsInside(through, line.step, board) + kSparkMargin;
    flight.from = {through.x - behind * line.step.x, through.y - behind * line.step.y};
    flight.step = line.step;
    flight.steps = behind + ahead;
    return flight;
}

std::vector<SparkFlight> FlightsAt(std::uint64_t seed, std::uint64_t ms, std::uint64_t sinceMs,
                                   Frame frame) {
    std::vector<SparkFlight> flights;
    const std::uint64_t first = ms > kSparkLookBackMs ? (ms - kSparkLookBackMs) / kSparkSlotMs : 0;
    for (std::uint64_t n = first; n <= ms / kSparkSlotMs; ++n) {
        const SparkFlight flight = SparkNumber(seed, n, frame);
        if (flight.bornMs < sinceMs || ms < flight.bornMs) continue;
        if (ms - flight.bornMs < flight.LifeMs()) flights.push_back(flight);
    }
    return flights;
}

std::vector<ColourRect> SparkPieces(const SparkFlight& flight, std::uint64_t age, Frame frame) {
    std::vector<ColourRect> pieces;
    const Rect board = BoardRect(frame);
    const int at = std::min(flight.StepsAt(age), flight.steps);
    for (int back = std::min(kSparkTrailSteps, at); back >= 1; --back) {
        AddCut(pieces, Square(flight.PlaceAt(at - back), kSparkTrailSize), board,
               kSparkTrailColour);
    }
    AddCut(pieces, Square(flight.PlaceAt(at), kSparkSize), board, kSparkColour);
    return pieces;
}

std::vector<ColourRect> SparksAt(std::uint64_t seed, std::uint64_t ms, std::uint64_t sinceMs,
                                 Frame frame) {
    std::vector<ColourRect> pieces;
    for (const SparkFlight& flight : FlightsAt(seed, ms, sinceMs, frame)) {
        const std::vector<ColourRect> spark = SparkPieces(flight, ms - flight.bornMs, frame);
        pieces.insert(pieces.end(), spark.begin(), spark.end());
    }
    return pieces;
}

}  // namespace practice
