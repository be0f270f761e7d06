// Times the built helper against the practice game as it animates its moves and
// decorates its board while idle, under Wine. For each mode of the game (no animation,
// steps, smooth stages; with and without idle decoration) it prints the valid moves per
// minute, the invalid moves, the presses the game threw away while animating, the
// reaction from the board coming to rest to the next press (median and 90th percentile),
// the valid moves as a ratio of the ideal (the game's own animation time and the click
// pauses of a move, over the same time; without animation the limit the click pauses
// alone set), and the CPU of the helper, the wineserver, the X server and the game over
// the mode, as shares of one core. A smooth game with second-long stages gives the cost
// of waiting through animations. Two modes repeat others under an overlay that shows
// nothing, as gaming desktops keep over the whole screen, to give the cost of the checks
// the helper makes for layered windows over the board. Further modes play games drawn
// unlike the default one: flat tiles, touching tiles, pictures, a hint on two tiles met
// at Start, hover effects and games drawn at random. The goals are printed beside the
// table, and each row names the goals it misses.
// QUELMAR_BENCH_ANIMATION_SECONDS (20) sets how long each game is played;
// QUELMAR_BENCH_ANIMATION_MODES, a comma list of words, keeps only the modes whose names
// hold one of them (e.g. "idle" or "smooth,steps 150"); QUELMAR_BENCH_ANIMATION_GAME, the
// practice game's options, plays that game alone instead (e.g. "--random-game 119
// --light-band"), to take a game drawn at random apart.
// Figures only; it fails only when a run could not be set up. A mode the practice game
// does not know (it exits with code 2) is reported and skipped.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "click_pauses.h"
#include "e2e/drive.h"
#include "e2e/harness.h"
#include "game_log.h"
#include "session_cpu_win32.h"
#include "support/practice_log.h"

namespace {

using namespace bench;
using namespace e2e;

constexpr int GameSeed = 1;
constexpr int DefaultSeconds = 20;
constexpr double MsPerSecond = 1000;
constexpr double MsPerMinute = 60000;
constexpr double PercentPerShare = 100;
constexpr DWORD SettleMs = 1000;  // lets Start's first cycles pass before measuring
constexpr double Median = 0.5;
constexpr double NinetiethPercentile = 0.9;
constexpr DWORD RejectedOptionsExitCode = 2;
// Longer than any move's animation here: stages of a second, cascades and a reshuffle.
constexpr auto LastAnimationTimeout = 15s;
constexpr auto HintTimeout = 10s;

// What the helper should reach.
constexpr double SmoothMedianGoalMs = 80;
constexpr double SmoothP90GoalMs = 120;
constexpr double AnimatedRatioGoal = 0.9;
// Moves the game takes, of those the helper plays: a move replayed into the game's own
// answer, or lost in its click slot, is not.
constexpr double TakenGoal = 0.95;
constexpr double ClickPauseRatioGoal = 0.85;
constexpr double WaitingCpuGoal = 0.15;  // helper and wineserver, of one core

enum class Animation { None, Steps, Smooth };

struct GameMode {
    const char* name;
    const wchar_t* options;
    Animation animation;
    // The helper spends most of the mode waiting for the board, so its CPU is the cost of
    // waiting.
    bool waiting = false;
    // Played under a colour-keyed layered window over the whole screen, made once the
    // helper plays and before the span, so the helper checks it before every move.
    bool underOverlay = false;
    // The helper is started once the game shows its hint, so it meets pulsing tiles first.
    bool hintFirst = false;
};

const GameMode Modes[] = {
    {"no animation", L"--animation-ms 0", Animation::None},
    {"steps 60 ms", L"--animation steps --animation-ms 60", Animation::Steps},
    {"steps 150 ms", L"--animation steps --animation-ms 150", Animation::Steps},
    {"steps 300 ms", L"--animation steps --animation-ms 300", Animation::Steps},
    {"smooth 120 ms", L"--animation smooth --animation-ms 120", Animation::Smooth},
    {"idle all, no animation", L"--idle all --animation-ms 0", Animation::None},
    {"idle all, steps 150 ms", L"--idle all --animation steps --animation-ms 150",
     Animation::Steps},
    {"idle all, smooth 120 ms", L"--idle all --animation smooth --animation-ms 120",
     Animation::Smooth},
    {"idle all, smooth 120 ms, under an overlay",
     L"--idle all --animation smooth --animation-ms 120", Animation::Smooth, false, true},
    {"idle glint, smooth 120 ms", L"--idle glint --animation smooth --animation-ms 120",
     Animation::Smooth},
    {"idle sparkle, smooth 120 ms", L"--idle sparkle --animation smooth --animation-ms 120",
     Animation::Smooth},
    {"idle marks, smooth 120 ms", L"--idle marks --animation smooth --animation-ms 120",
     Animation::Smooth},
    {"idle particles, smooth 120 ms", L"--idle particles --animation smooth --animation-ms 120",
     Animation::Smooth},
    {"idle hint, smooth 120 ms", L"--idle hint --animation smooth --animation-ms 120",
     Animation::Smooth},
    {"flat, smooth 120 ms", L"--tiles flat --tile-size 40 --animation smooth --animation-ms 120",
     Animation::Smooth},
    {"flat touching, smooth 120 ms",
     L"--tiles flat --tile-size 48 --animation smooth --animation-ms 120", Animation::Smooth},
    {"picture, smooth 120 ms", L"--tiles picture --animation smooth --animation-ms 120",
     Animation::Smooth},
    {"two-tile hint before Start, smooth 120 ms",
     L"--idle hint --hint-tiles 2 --hint-seconds 1 --animation smooth --animation-ms 120",
     Animation::Smooth, false, false, true},
    {"hover grow, smooth 120 ms", L"--hover grow --animation smooth --animation-ms 120",
     Animation::Smooth},
    {"hover glow, smooth 120 ms", L"--hover glow --animation smooth --animation-ms 120",
     Animation::Smooth},
    {"most tiles lone, smooth 120 ms",
     L"--kinds 5 --special 2 --lone 60 --animation smooth --animation-ms 120", Animation::Smooth},
    // Games drawn at random: the tiles, effects and animation each seed gives are in the
    // game's start line; steps or smooth, so the reaction goals of smooth play are not set.
    {"random game 11", L"--random-game 11", Animation::Steps},
    {"random game 23", L"--random-game 23", Animation::Steps},
    {"random game 37", L"--random-game 37", Animation::Steps},
    {"random game 119", L"--random-game 119", Animation::Steps},
    {"random game 192", L"--random-game 192", Animation::Steps},
    // Games that leave moves unanswered: locked tiles that refuse a swap with a shake, and
    // a game that takes a move's second click only 80 ms after the first.
    {"locked tiles, smooth 120 ms", L"--locked 6 --animation smooth --animation-ms 120",
     Animation::Smooth},
    {"slow second click, smooth 120 ms",
     L"--second-click-ms 80 --animation smooth --animation-ms 120", Animation::Smooth},
    // Slow casual games: second-long stages, in steps and smooth.
    {"steps 1000 ms", L"--animation steps --animation-ms 1000", Animation::Steps},
    {"steps 2000 ms", L"--animation steps --animation-ms 2000", Animation::Steps},
    {"smooth 2000 ms", L"--animation smooth --animation-ms 2000", Animation::Smooth},
    {"fade tile by tile, steps 1000 ms", L"--fade tiles --animation steps --animation-ms 1000",
     Animation::Steps},
    {"fade tile by tile, smooth 1000 ms", L"--fade tiles --animation smooth --animation-ms 1000",
     Animation::Smooth},
    // Pictures drawn at fractions of a pixel: a kind a pixel wider in some cells, and a
    // unit of colour off in others.
    {"sub-pixel pictures, smooth 120 ms", L"--subpixel --animation smooth --animation-ms 120",
     Animation::Smooth},
    // Things floating over a still board: score texts rising from cleared lines, sparks.
    {"floating text, smooth 120 ms", L"--floaters text --animation smooth --animation-ms 120",
     Animation::Smooth},
    {"white floating text, smooth 120 ms",
     L"--floaters text --white-score-text --animation smooth --animation-ms 120",
     Animation::Smooth},
    {"sparks, smooth 120 ms", L"--floaters sparks --animation smooth --animation-ms 120",
     Animation::Smooth},
    // A move's life as two real games live it: clicks read on a tick of 100 ms with one
    // slot, a frame and a colour pulsing on the selected tile, a pause with the line, tiles
    // shrinking while those above fall from rest; and clicks acting on release, queued
    // while tiles move, a still marker behind the selection.
    {"click tick, pulsing selection, shrink, smooth 100 ms",
     L"--click-tick 100 --selection frame-pulse --removal shrink --animation smooth "
     L"--animation-ms 100",
     Animation::Smooth},
    {"clicks on release, marker, smooth 100 ms",
     L"--click-on release --selection marker --animation smooth --animation-ms 100",
     Animation::Smooth},
    {"click tick, smooth 120 ms", L"--click-tick 100 --animation smooth --animation-ms 120",
     Animation::Smooth},
    {"shrink removal, smooth 120 ms", L"--removal shrink --animation smooth --animation-ms 120",
     Animation::Smooth},
    {"board shake, smooth 120 ms", L"--shake-board --animation smooth --animation-ms 120",
     Animation::Smooth},
    // Idle effects over many tiles: a glint sweeping the upper part of every tile on its
    // own clock, a band of light crossing the board.
    {"idle sweep, smooth 120 ms", L"--idle sweep --animation smooth --animation-ms 120",
     Animation::Smooth},
    {"light band, smooth 120 ms", L"--light-band --animation smooth --animation-ms 120",
     Animation::Smooth},
    {"steps 1200 ms", L"--animation steps --animation-ms 1200", Animation::Steps},
    {"waiting: smooth 1000 ms", L"--animation smooth --animation-ms 1000", Animation::Smooth, true},
    {"waiting: smooth 1000 ms, under an overlay", L"--animation smooth --animation-ms 1000",
     Animation::Smooth, true, true},
};

int Fail(const char* what) {
    std::fprintf(stderr, "animation bench: %s\n", what);
    return 1;
}

// The words of a comma list.
std::vector<std::string> Words(const char* list) {
    std::vector<std::string> words;
    std::istringstream stream(list != nullptr ? list : "");
    for (std::string word; std::getline(stream, word, ',');) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

bool Chosen(const GameMode& mode, const std::vector<std::string>& words) {
    if (words.empty()) return true;
    for (const std::string& word : words) {
        if (std::string(mode.name).find(word) != std::string::npos) return true;
    }
    return false;
}

struct ModeFigures {
    PlaySummary play;
    double spanMs = 0;
    CpuShares cpu;
};

// The goals the figures miss, as short words; "ok" when none.
std::string MissedGoals(const GameMode& mode, const ModeFigures& figures) {
    const PlaySummary& play = figures.play;
    if (play.moves == 0) return "no move played";
    std::string missed;
    const auto miss = [&](const char* what) {
        missed += missed.empty() ? what : std::string(", ") + what;
    };
    const double ratio = RatioOfIdeal(play, figures.spanMs);
    if (mode.animation == Animation::None && ratio < ClickPauseRatioGoal) miss("ratio");
    if (mode.animation != Animation::None && ratio < AnimatedRatioGoal) miss("ratio");
    if (play.moves != play.valid) miss("invalid");
    if (play.pressesWhileAnimating > 0) miss("pressed animating");
    if (!TakenEnough(play, TakenGoal)) miss("taken");
    if (mode.animation == Animation::Smooth) {
        if (Percentile(play.reactionsMs, Median) > SmoothMedianGoalMs) miss("median");
        if (Percentile(play.reactionsMs, NinetiethPercentile) > SmoothP90GoalMs) miss("p90");
    }
    const auto waitingCpu = figures.cpu.HelperAndWineServer();
    if (mode.waiting && waitingCpu && *waitingCpu > WaitingCpuGoal) miss("CPU");
    return missed.empty() ? "ok" : missed;
}

void PrintHeader() {
    std::printf("%-41s %9s %7s %9s %6s %10s %5s %6s %7s %7s %7s %7s %7s  %s\n", "mode", "valid/min",
                "invalid", "animating", "taken", "react med", "p90", "ideal", "helper", "wsrv",
                "h+wsrv", "X", "game", "goals missed");
}

void PrintRow(const GameMode& mode, const ModeFigures& figures) {
    const PlaySummary& play = figures.play;
    const CpuShares& cpu = figures.cpu;
    std::printf("%-41s %9.0f %7d %9d %6.2f %7.0f ms %5.0f %6.2f %7s %7s %7s %7s %7s  %s\n",
                mode.name, play.valid * MsPerMinute / figures.spanMs, play.moves - play.valid,
                play.pressesWhileAnimating, TakenShare(play), Percentile(play.reactionsMs, Median),
                Percentile(play.reactionsMs, NinetiethPercentile),
                RatioOfIdeal(play, figures.spanMs), Percent(cpu.helper).c_str(),
                Percent(cpu.wineServer).c_str(), Percent(cpu.HelperAndWineServer()).c_str(),
                Percent(cpu.xServer).c_str(), Percent(cpu.game).c_str(),
                MissedGoals(mode, figures).c_str());
    std::fflush(stdout);
}

void PrintGoals() {
    std::printf(
        "goals: smooth reaction median <= %.0f ms and p90 <= %.0f ms; >= %.2f of the ideal in "
        "every animated mode; >= %.2f of the click-pause limit without animation; no invalid "
        "move and no press while animating; >= %.2f of the moves played taken; waiting costs <= "
        "%.0f%% of one core (helper and "
        "wineserver)\n",
        SmoothMedianGoalMs, SmoothP90GoalMs, AnimatedRatioGoal, ClickPauseRatioGoal, TakenGoal,
        WaitingCpuGoal * PercentPerShare);
    std::printf(
        "columns: taken: moves the game took (swapped or refused) of those played (presses / "
        "2); reactions from a board at rest after a move to the next press; ideal: valid "
        "moves / (span / (click pauses %.0f ms + the game's animation per valid move)); CPU as "
        "a share of one core over the span (wsrv: wineserver, X: Xvfb, game: the practice "
        "game)\n",
        MoveClickPausesMs);
}

// Plays one mode; none when the game rejected its options.
std::optional<ModeFigures> MeasureMode(const GameMode& mode, int seconds, bool& failed) {
    const std::wstring log = NewScratchFolder() + L"\\game.jsonl";
    PracticeGame game(L"--seed " + std::to_wstring(GameSeed) + L" --ready none " + mode.options,
                      log);
    if (game.Window() == nullptr) {
        const auto exitCode = game.ExitCode();
        if (exitCode == RejectedOptionsExitCode) {
            std::printf("%-41s skipped: the practice game does not know these options\n",
                        mode.name);
        } else {
            failed = true;
            Fail("the practice game did not show its window");
        }
        return std::nullopt;
    }
    if (mode.hintFirst &&
        !WaitUntil([&] { return !practice_log::Events(ReadLines(log), "hint").empty(); },
                   HintTimeout)) {
        failed = true;
        Fail("the practice game showed no hint");
        return std::nullopt;
    }
    ModeFigures figures;
    ULONGLONG start = 0;
    ULONGLONG end = 0;
    {
        Helper helper;
        if (!helper.Found() || !helper.PressStart()) {
            failed = true;
            Fail("the helper did not start playing the practice game");
            return std::nullopt;
        }
        std::optional<ColourKeyedOverlay> overlay;
        if (mode.underOverlay) {
            overlay.emplace(0);
            if (overlay->Get() == nullptr) {
                failed = true;
                Fail("the overlay could not be made");
                return std::nullopt;
            }
        }
        Sleep(SettleMs);
        const SessionCpu cpu(helper.Id(), BuiltProgram(HelperProgram), game.Id(),
                             BuiltProgram(PracticeProgram));
        start = GetTickCount64();
        Sleep(static_cast<DWORD>(seconds * MsPerSecond));
        figures.cpu = cpu.Shares();
        end = GetTickCount64();
    }
    // The helper has stopped; the animation of its last move still counts.
    WaitUntil([&] { return LastMoveAtRest(ReadLines(log)); }, LastAnimationTimeout);
    figures.play = SummarisePlay(ReadLines(log), start, end);
    figures.spanMs = static_cast<double>(end - start);
    return figures;
}

int Seconds() {
    const char* value = std::getenv("QUELMAR_BENCH_ANIMATION_SECONDS");
    const int seconds = value != nullptr ? std::atoi(value) : 0;
    return seconds > 0 ? seconds : DefaultSeconds;
}

}  // namespace

// The game of QUELMAR_BENCH_ANIMATION_GAME, if set: its options widened to the game's.
std::optional<std::wstring> OwnGameOptions() {
    const char* value = std::getenv("QUELMAR_BENCH_ANIMATION_GAME");
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::wstring(value, value + std::strlen(value));
}

int wmain() {
    const int seconds = Seconds();
    std::vector<std::string> words = Words(std::getenv("QUELMAR_BENCH_ANIMATION_MODES"));
    const std::optional<std::wstring> ownOptions = OwnGameOptions();
    std::vector<GameMode> modes(std::begin(Modes), std::end(Modes));
    if (ownOptions) {
        modes = {{"own game", ownOptions->c_str(), Animation::Steps}};
        words.clear();
    }
    int chosen = 0;
    for (const GameMode& mode : modes) chosen += Chosen(mode, words) ? 1 : 0;
    std::printf("the helper against the practice game, %d s a mode (%d s of play in all)\n",
                seconds, seconds * chosen);
    PrintGoals();
    PrintHeader();
    bool failed = false;
    std::vector<std::pair<const GameMode*, std::optional<double>>> waitingCpu;
    for (const GameMode& mode : modes) {
        if (!Chosen(mode, words)) continue;
        const auto figures = MeasureMode(mode, seconds, failed);
        if (!figures) continue;
        PrintRow(mode, *figures);
        if (mode.waiting) waitingCpu.emplace_back(&mode, figures->cpu.HelperAndWineServer());
    }
    for (const auto& [mode, cpu] : waitingCpu) {
        std::printf(
            "CPU while waiting through animations (smooth, 1000 ms a stage%s): helper and "
            "wineserver %s of a core (goal <= %.0f%%)\n",
            mode->underOverlay ? ", under an overlay" : "", Percent(cpu).c_str(),
            WaitingCpuGoal * PercentPerShare);
    }
    return failed ? 1 : 0;
}
