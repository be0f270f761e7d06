// One whole move search on captured boards. Clicks go to the fake desktop, whose sleeps
// only record, so the figures are the search's own.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "fake/desktop_fake.h"
#include "search/board_oracle.h"
#include "search/find_move.h"
#include "state/bot_state.h"
#include "support/game_geometry.h"

namespace {

constexpr int Side = oracle::Side;
constexpr int Cells = oracle::Cells;
constexpr int TypicalColours = 6;
constexpr int TypicalBoards = 64;
constexpr unsigned BoardSeed = 2024;
constexpr int ResetEvery = 4096;  // keeps the fake's records from growing without end

struct Capture {
    GroupList groups;
    XList xs;
    YList ys;
};

using Colours = oracle::Board;

// Any sample points will do; a game window's at the origin look like a capture.
Capture CaptureOf(const Colours& colours) {
    Capture capture;
    const auto texts = oracle::GroupTexts(colours);
    capture.groups.assign(texts.begin(), texts.end());
    for (int cell = 1; cell <= Cells; ++cell) {
        capture.xs.push_back(geometry::CellX(0, cell));
        capture.ys.push_back(geometry::CellY(0, cell));
    }
    return capture;
}

void Load(const Capture& capture) {
    Bot.GroupList = capture.groups;
    Bot.XList = capture.xs;
    Bot.YList = capture.ys;
}

void RunSearches(benchmark::State& state, const std::vector<Capture>& captures, bool searchToo) {
    fake::Reset();
    InitState();
    std::size_t next = 0;
    std::int64_t round = 0;
    for (auto _ : state) {
        Load(captures[next]);
        if (searchToo) FindMove();
        next = (next + 1) % captures.size();
        if (++round % ResetEvery == 0) {
            state.PauseTiming();
            fake::Reset();
            state.ResumeTiming();
        }
    }
    fake::Reset();
}

std::vector<Capture> TypicalCaptures() {
    std::mt19937 random(BoardSeed);
    std::vector<Capture> captures;
    for (int i = 0; i < TypicalBoards; ++i)
        captures.push_back(CaptureOf(oracle::RandomRestBoard(random, TypicalColours)));
    return captures;
}

// Six colours laid so that no row or column repeats a colour within two cells and no
// single swap lines three up: every pass runs to its end.
Capture NoMoveCapture() {
    Colours colours{};
    for (int i = 0; i < Cells; ++i) colours[i] = (i / Side * 3 + i % Side) % TypicalColours;
    return CaptureOf(colours);
}

void BM_LoadBoardOnly(benchmark::State& state) { RunSearches(state, TypicalCaptures(), false); }

void BM_FindMoveTypicalSixColours(benchmark::State& state) {
    RunSearches(state, TypicalCaptures(), true);
}

void BM_FindMoveOneColourEverywhere(benchmark::State& state) {
    RunSearches(state, {CaptureOf(Colours{})}, true);
}

void BM_FindMoveNoMoveOnBoard(benchmark::State& state) {
    const std::vector<Capture> captures = {NoMoveCapture()};
    fake::Reset();
    Load(captures[0]);
    FindMove();
    if (!fake::Sleeps().empty()) {
        state.SkipWithError("the board meant to hold no move got one played");
        return;
    }
    RunSearches(state, captures, true);
}

BENCHMARK(BM_LoadBoardOnly);
BENCHMARK(BM_FindMoveTypicalSixColours);
BENCHMARK(BM_FindMoveOneColourEverywhere);
BENCHMARK(BM_FindMoveNoMoveOnBoard);

}  // namespace
