// One whole move search on captured boards. Clicks go to the fake desktop, whose sleeps
// only record, so the figures are the search's own.

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "app/bot_state.h"
#include "desktop/desktop_fake.h"
#include "search/find_move.h"

namespace {

constexpr int Side = 8;
constexpr int Cells = Side * Side;
constexpr int TypicalColours = 6;
constexpr int TypicalBoards = 64;
constexpr unsigned BoardSeed = 2024;
constexpr std::int32_t FirstPointX = 284;  // any points will do; these look like a capture
constexpr std::int32_t FirstPointY = 112;
constexpr std::int32_t CellPitch = 48;
constexpr int ResetEvery = 4096;  // keeps the fake's records from growing without end

struct Capture {
    GroupList groups;
    XList xs;
    YList ys;
};

using Colours = std::array<int, Cells>;

Capture CaptureOf(const Colours& colours) {
    Capture capture;
    std::vector<int> slotOfColour;
    std::vector<int> colourOfSlot;
    for (int cell = 1; cell <= Cells; ++cell) {
        const int colour = colours[cell - 1];
        std::size_t slot = 0;
        while (slot < colourOfSlot.size() && colourOfSlot[slot] != colour) ++slot;
        if (slot == colourOfSlot.size()) {
            colourOfSlot.push_back(colour);
            capture.groups.push_back(std::to_string(cell));
        } else {
            capture.groups[slot] += "," + std::to_string(cell);
        }
        capture.xs.push_back(FirstPointX + (cell - 1) % Side * CellPitch);
        capture.ys.push_back(FirstPointY + (cell - 1) / Side * CellPitch);
    }
    return capture;
}

// Boards as the game leaves them: no three in a line.
Colours RestBoard(std::mt19937& random, int colourCount) {
    std::uniform_int_distribution<int> pick(0, colourCount - 1);
    Colours colours{};
    for (int i = 0; i < Cells; ++i) {
        const int row = i / Side;
        const int column = i % Side;
        do {
            colours[i] = pick(random);
        } while (
            (column >= 2 && colours[i - 1] == colours[i] && colours[i - 2] == colours[i]) ||
            (row >= 2 && colours[i - Side] == colours[i] && colours[i - 2 * Side] == colours[i]));
    }
    return colours;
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
        captures.push_back(CaptureOf(RestBoard(random, TypicalColours)));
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
