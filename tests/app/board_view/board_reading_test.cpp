// The board view's reading: the board as the helper read it at its last look, with the
// cells it leaves out or does not know yet, whether it rests, what play waits for in the
// status line's words, the last move played and the moves the game did not take. Left
// for the view only while it is open, a few times a second.

#include "app/board_view/board_reading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/cycle_fixture.h"
#include "app/run/run_control.h"

namespace {

using cycle_test::CellX;
using cycle_test::CellY;
using cycle_test::CycleDriverTest;

constexpr int PulsingCell = 4;

// Each look, before the board is read, the cell shows the next shade of a pulse.
void PulseCell(int cell) {
    static int frame = 0;
    fake::SetPendingEventsHook([cell] {
        ++frame;
        fake::SetPixel(CellX(cell), CellY(cell),
                       0x303030u + 0x0A0A0Au * static_cast<ColourValue>(frame % 8));
    });
}

// Every cell changes at every look: tiles on their way.
void KeepBoardMoving() {
    static int frame = 0;
    fake::SetPendingEventsHook([] {
        ++frame;
        for (int cell = 1; cell <= CellCount; ++cell) {
            fake::SetPixel(CellX(cell), CellY(cell),
                           0x101010u * static_cast<ColourValue>((cell + frame) % 9));
        }
    });
}

// A board to read, and how the reading must stand after a while of play.
struct ReadingCase {
    const char* name;
    std::function<void()> paint;  // the board, and what changes on it look by look
    std::int64_t watchMs;         // how long play goes on before the reading is taken
    bool atRest;
    std::string waitingFor;
    MoveCells lastMove;
    std::vector<MoveCells> notTaken;
    std::vector<int> leftOut;
    bool unknownKinds;  // every cell shows a colour no tile at rest has shown
};

void PrintTo(const ReadingCase& c, std::ostream* out) { *out << c.name; }

class BoardReadingTest : public CycleDriverTest, public ::testing::WithParamInterface<ReadingCase> {
  protected:
    // Plays with the view open for a while; the last reading left.
    static void PlayAndRead(std::int64_t watchMs, BoardReading& reading) {
        SetBoardViewOpen(true);
        OnStart();
        const std::int64_t until = SteadyMilliseconds() + watchMs;
        while (SteadyMilliseconds() < until) ASSERT_TRUE(fake::RunQueuedThread());
        const std::unique_ptr<BoardReading> left = TakeBoardReading();
        ASSERT_NE(left, nullptr) << "no reading was left";
        reading = *left;
    }
};

TEST_P(BoardReadingTest, ShowsTheBoardAsReadAndWhatPlayWaitsFor) {
    const ReadingCase& c = GetParam();
    c.paint();
    BoardReading reading;
    ASSERT_NO_FATAL_FAILURE(PlayAndRead(c.watchMs, reading));
    ASSERT_TRUE(reading.read);
    const DeviceContext screen = GetScreenDc();
    for (int cell = 1; cell <= CellCount; ++cell) {
        const std::size_t i = static_cast<std::size_t>(cell) - 1;
        // A still cell shows what the screen still shows there.
        if (c.atRest && (cell != PulsingCell || c.leftOut.empty())) {
            EXPECT_EQ(reading.colours[i], ReadScreenPixel(screen, CellX(cell), CellY(cell)))
                << "cell " << cell;
        }
        CellMark expected = c.unknownKinds ? CellMark::UnknownKind : CellMark::InPlay;
        for (const int out : c.leftOut) {
            if (out == cell) expected = CellMark::LeftOut;
        }
        EXPECT_EQ(reading.marks[i], expected) << "cell " << cell;
    }
    EXPECT_EQ(reading.atRest, c.atRest);
    EXPECT_EQ(reading.waitingFor, c.waitingFor);
    EXPECT_EQ(reading.lastMove.target, c.lastMove.target);
    EXPECT_EQ(reading.lastMove.candidate, c.lastMove.candidate);
    ASSERT_EQ(reading.notTaken.size(), c.notTaken.size());
    for (std::size_t i = 0; i < c.notTaken.size(); ++i) {
        EXPECT_EQ(reading.notTaken[i].target, c.notTaken[i].target);
        EXPECT_EQ(reading.notTaken[i].candidate, c.notTaken[i].candidate);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, BoardReadingTest,
    ::testing::Values(
        ReadingCase{"WithoutAMove",
                    cycle_test::PaintBoardWithoutMove,
                    1000,
                    true,
                    "运行中：0 步",
                    {},
                    {},
                    {},
                    false},
        ReadingCase{"WithAPulsingTile",
                    [] {
                        cycle_test::PaintBoardWithoutMove();
                        PulseCell(PulsingCell);
                    },
                    1000,
                    true,
                    "运行中：0 步",
                    {},
                    {},
                    {PulsingCell},
                    false},
        ReadingCase{
            "ThatNeverRests", KeepBoardMoving, 1500, false, "等待棋盘静止", {}, {}, {}, true},
        // The fake game never answers: each move is tried twice, then passed over.
        ReadingCase{"WhoseMovesAreNotTaken",
                    cycle_test::PaintBoardWithTwoMoves,
                    4000,
                    true,
                    "点击无效：用鼠标点击",
                    {43, 51},
                    {{3, 11}, {43, 51}},
                    {},
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

class BoardReadingPaceTest : public CycleDriverTest {};

TEST_F(BoardReadingPaceTest, AClosedViewIsLeftNoReading) {
    cycle_test::PaintBoardWithOneMove();
    OnStart();
    for (int cycle = 0; cycle < 10; ++cycle) ASSERT_TRUE(fake::RunQueuedThread());
    EXPECT_EQ(fake::BoardReadingPosts(), 0);
    EXPECT_EQ(TakeBoardReading(), nullptr);
}

// Often enough to follow by eye, rarely enough to cost the panel nothing: from 2 to 5 a
// second, whatever the cycles' pace.
TEST_F(BoardReadingPaceTest, AnOpenViewIsLeftAFewReadingsASecond) {
    cycle_test::PaintBoardWithoutMove();
    SetBoardViewOpen(true);
    const std::int64_t start = SteadyMilliseconds();
    OnStart();
    while (SteadyMilliseconds() < start + 3000) ASSERT_TRUE(fake::RunQueuedThread());
    const double seconds = static_cast<double>(SteadyMilliseconds() - start) / 1000;
    EXPECT_GE(fake::BoardReadingPosts(), 2 * seconds);
    EXPECT_LE(fake::BoardReadingPosts(), 5 * seconds + 1);
}

}  // namespace
