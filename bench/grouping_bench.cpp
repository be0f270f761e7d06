// BuildGroups on boards of 64, 6 and one colour: the grouping rebuilds a text per cell,
// so its cost depends on how many cells share each colour.
#include <benchmark/benchmark.h>

#include "board/capture.h"
#include "board/grouping.h"

namespace {

ColourList BoardOfColours(int colourCount) {
    ColourList colours;
    for (int cell = 0; cell < CellCount; ++cell) {
        // Spread the colours over the board the way tiles are, not in runs.
        colours.push_back(0x00102030u + static_cast<ColourValue>((cell * 7) % colourCount));
    }
    return colours;
}

void BM_BuildGroups(benchmark::State& state) {
    const ColourList colours = BoardOfColours(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Bot.GroupList.clear();
        BuildGroups(colours);
        benchmark::DoNotOptimize(Bot.GroupList.data());
    }
    state.counters["groups"] = static_cast<double>(Bot.GroupList.size());
}

BENCHMARK(BM_BuildGroups)->ArgName("colours")->Arg(64)->Arg(6)->Arg(1);

}  // namespace
