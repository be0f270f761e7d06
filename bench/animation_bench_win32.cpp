// Times the built helper against the practice game as it animates its moves, under Wine:
// for no animation, steps of 60, 150 and 300 ms and smooth stages of 120 ms, the valid
// moves per minute, the invalid moves, the presses the game threw away while animating,
// the reaction from the board coming to rest to the next press (median and 90th
// percentile) and the valid moves as a ratio of the ideal: the game's own animation time
// and the click pauses of a move, over the same time. Without animation the ideal is the
// limit the click pauses alone set.
// QUELMAR_BENCH_ANIMATION_SECONDS (30) sets how long each game is played.
// Figures only; it fails only when a run could not be set up.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game_log.h"
#include "play_programs_win32.h"

namespace {

using namespace bench;

constexpr int GameSeed = 1;
constexpr int DefaultSeconds = 30;
// A move on a fresh thread sleeps 42 + 18 + 35 + 11 ms in its two clicks.
constexpr double MovePauseMs = 42 + 18 + 35 + 11;
constexpr double MsPerMinute = 60000;
constexpr DWORD SettleMs = 1000;  // lets Start's first cycles pass before measuring
constexpr double Median = 0.5;
constexpr double NinetiethPercentile = 0.9;

struct GameMode {
    const char* name;
    const wchar_t* options;
};

constexpr GameMode Modes[] = {
    {"no animation", L"--animation-ms 0"},
    {"steps of 60 ms", L"--animation steps --animation-ms 60"},
    {"steps of 150 ms", L"--animation steps --animation-ms 150"},
    {"steps of 300 ms", L"--animation steps --animation-ms 300"},
    {"smooth, 120 ms a stage", L"--animation smooth --animation-ms 120"},
};

int Fail(const char* what) {
    std::fprintf(stderr, "animation bench: %s\n", what);
    return 1;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[at];
}

int MeasureMode(const GameMode& mode, int seconds) {
    const std::wstring log = NewScratchFolder() + L"\\game.jsonl";
    const WindowedProgram game(Quoted(BuiltProgram(L"quelmar-practice.exe")) + L" --seed " +
                               std::to_wstring(GameSeed) + L" --ready none " + mode.options +
                               L" --log " + Quoted(log));
    if (game.Window() == nullptr) return Fail("the practice game did not show its window");
    PlayingHelper helper;
    if (!helper.Playing()) return Fail("the helper did not start playing the practice game");
    Sleep(SettleMs);
    const ULONGLONG start = GetTickCount64();
    Sleep(static_cast<DWORD>(seconds) * 1000);
    const ULONGLONG end = GetTickCount64();

    const PlaySummary play = SummarisePlay(ReadLines(log), start, end);
    const double spanMs = static_cast<double>(end - start);
    // Every move costs the game's animation and the helper's click pauses at the least.
    const double idealMoves =
        spanMs / (MovePauseMs + (play.valid > 0 ? play.animationMs / play.valid : 0));
    std::printf(
        "%-24s valid/min %4.0f  invalid %2d  pressed while animating %2d  "
        "reaction median %3.0f ms p90 %3.0f ms  ratio of ideal %.2f\n",
        mode.name, play.valid * MsPerMinute / spanMs, play.moves - play.valid,
        play.pressesWhileAnimating, Percentile(play.reactionsMs, Median),
        Percentile(play.reactionsMs, NinetiethPercentile), play.valid / idealMoves);
    std::fflush(stdout);
    return play.moves > 0 ? 0 : Fail("the helper played no move");
}

}  // namespace

int wmain() {
    const char* value = std::getenv("QUELMAR_BENCH_ANIMATION_SECONDS");
    const int seconds =
        value != nullptr && std::atoi(value) > 0 ? std::atoi(value) : DefaultSeconds;
    std::printf("the helper against the practice game, %d s a game (%.0f s of play in all)\n",
                seconds, seconds * static_cast<double>(std::size(Modes)));
    int status = 0;
    for (const GameMode& mode : Modes) {
        if (MeasureMode(mode, seconds) != 0) status = 1;
    }
    return status;
}
