// Whole cycles of the cycle driver on the fake desktop: ready check, capture, search and
// hand-over, on a board without a move and on a board with one. The fake's sleeps only
// record, so the figures leave out the click pauses and show what a cycle costs besides.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

#include "app/run/cycle_driver.h"
#include "app/run/run_control.h"
#include "board/rest.h"
#include "fake/desktop_fake.h"
#include "state/bot_state.h"
#include "support/game_geometry.h"

namespace {

constexpr WindowRect PlayRect{0, 0, 800, 600};
constexpr int Cells = geometry::CellCount;
// Three colours along the diagonals: every colour a kind of tile, no line and no move. They
// lie far apart, as tiles' colours do: shades a unit apart would be one kind, whose
// diagonals are lines.
constexpr ColourValue DiagonalColours[] = {0x3C31E0, 0x4BB43C, 0x1AD8FF};
constexpr int Diagonals = static_cast<int>(std::size(DiagonalColours));
constexpr ColourValue MoveColour = 0xF07C4A;
// Cells 1 and 2 and cell 11 (row 2, column 3) share a colour: 11 swaps into place 3.
constexpr int MoveCells[] = {1, 2, 11};
// Keeps the fake's records of clicks and sleeps from growing without end.
constexpr int ResetEvery = 4096;
constexpr int CyclesPerChain = 1000;

std::int32_t CellX(int cell) { return geometry::CellX(PlayRect.left, cell); }
std::int32_t CellY(int cell) { return geometry::CellY(PlayRect.top, cell); }

enum class Board { WithoutMove, WithMove };

// A fresh fake desktop with the game window at the origin and the state a Start leaves.
// The fake clock moves with the cycles' sleeps, so the board comes to rest within the
// first cycle, as a board that holds still does.
void SetUpRunning(Board board, fake::ThreadMode mode) {
    fake::Reset();
    InitState();
    fake::SetThreadMode(mode);
    Bot.gameWindow = fake::AddWindow(GameWindowTitle, PlayRect);
    Bot.WindowRect = PlayRect;
    Bot.screenDc = GetScreenDc();
    for (int cell = 1; cell <= Cells; ++cell) {
        const int diagonal = (RowOf(cell) + ColumnOf(cell)) % Diagonals;
        fake::SetPixel(CellX(cell), CellY(cell), DiagonalColours[diagonal]);
    }
    if (board == Board::WithMove) {
        for (int cell : MoveCells) fake::SetPixel(CellX(cell), CellY(cell), MoveColour);
    }
    BeginRestTracking();
    BeginRun(false);
    Bot.running.store(1);
    Chain.chainActive.store(true);
}

// One cycle plays a move exactly when the board holds one; a benchmark on the wrong
// board would time the wrong work.
bool BoardBehavesAsMeant(Board board) {
    SetUpRunning(board, fake::ThreadMode::Queued);
    RunCycle();
    const bool played = !fake::PostedMessages().empty();
    Bot.running.store(0);
    fake::Reset();
    return played == (board == Board::WithMove);
}

// Every queued thread's work runs on this thread: the cycle itself without thread costs.
void QueuedCycles(benchmark::State& state, Board board) {
    if (!BoardBehavesAsMeant(board)) {
        state.SkipWithError("the board did not play as meant");
        return;
    }
    SetUpRunning(board, fake::ThreadMode::Queued);
    RunCycle();
    std::int64_t cycles = 0;
    for (auto _ : state) {
        if (!fake::RunQueuedThread()) {
            state.SkipWithError("the chain ended");
            break;
        }
        if (++cycles % ResetEvery == 0) {
            state.PauseTiming();
            SetUpRunning(board, fake::ThreadMode::Queued);
            RunCycle();
            state.ResumeTiming();
        }
    }
    state.counters["cycles_per_s"] =
        benchmark::Counter(static_cast<double>(cycles), benchmark::Counter::kIsRate);
    Bot.running.store(0);
    fake::Reset();
}

// Each cycle on a real new thread, as in the product; one iteration is a chain of
// CyclesPerChain cycles, stopped from inside the last one.
void RealThreadCycles(benchmark::State& state, Board board) {
    if (!BoardBehavesAsMeant(board)) {
        state.SkipWithError("the board did not play as meant");
        return;
    }
    std::int64_t cycles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SetUpRunning(board, fake::ThreadMode::Real);
        fake::SetPendingEventsHook([] {
            if (fake::ThreadsStarted() >= CyclesPerChain) Bot.running.store(0);
        });
        state.ResumeTiming();
        RunCycle();
        fake::WaitForThreads();
        if (Chain.chainActive.load()) {
            state.SkipWithError("the chain did not end");
            break;
        }
        cycles += fake::ThreadsStarted();
    }
    state.counters["cycles_per_s"] =
        benchmark::Counter(static_cast<double>(cycles), benchmark::Counter::kIsRate);
    fake::Reset();
}

void BM_CycleQueuedNoMove(benchmark::State& state) { QueuedCycles(state, Board::WithoutMove); }
void BM_CycleQueuedWithMove(benchmark::State& state) { QueuedCycles(state, Board::WithMove); }
void BM_CycleRealThreadsNoMove(benchmark::State& state) {
    RealThreadCycles(state, Board::WithoutMove);
}
void BM_CycleRealThreadsWithMove(benchmark::State& state) {
    RealThreadCycles(state, Board::WithMove);
}

BENCHMARK(BM_CycleQueuedNoMove);
BENCHMARK(BM_CycleQueuedWithMove);
BENCHMARK(BM_CycleRealThreadsNoMove)->UseRealTime();
BENCHMARK(BM_CycleRealThreadsWithMove)->UseRealTime();

}  // namespace
