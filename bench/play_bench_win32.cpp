// Times the built helper from outside, as a user would see it, under Wine:
//  - moves per minute against the practice game without animation, beside the limit the
//    click pauses alone allow, and the helper's thread count sampled over a long run;
//  - CPU time per second of wall time on a board without a move (a plain window showing
//    64 distinct colours), where the helper only waits: its own and the wineserver's,
//    beside the goal for waiting, and the X server's for information;
//  - the same while the helper plays an animated practice game, with the board view
//    closed and then open, side by side, beside the view's goal.
// Durations in seconds come from QUELMAR_BENCH_PLAY_SECONDS (30),
// QUELMAR_BENCH_THREAD_SECONDS (300) and QUELMAR_BENCH_IDLE_SECONDS (10).
// Figures only; it fails only when a run could not be set up or played wrongly.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/tray/tray_menu.h"
#include "click_pauses.h"
#include "e2e/drive.h"
#include "e2e/harness.h"
#include "e2e/screen_dc.h"
#include "game_log.h"
#include "process_probe_win32.h"
#include "session_cpu_win32.h"
#include "support/game_geometry.h"

namespace {

using namespace e2e;

constexpr int GameSeed = 1;
constexpr int DefaultPlaySeconds = 30;
constexpr int DefaultThreadSeconds = 300;
constexpr int DefaultIdleSeconds = 10;
constexpr DWORD ThreadSampleMs = 5000;
constexpr DWORD SampleLateMs = 500;
constexpr double MsPerMinute = 60000;
constexpr DWORD SettleMs = 1000;         // lets Start's first cycles pass before measuring
constexpr double WaitingCpuGoal = 0.05;  // helper and wineserver, of one core
constexpr double PercentPerShare = 100;
// The board view may cost this much more of a core while open: helper, wineserver and X.
constexpr double BoardViewCpuGoal = 0.01;
constexpr wchar_t BoardViewClass[] = L"QuelmarBoardView";

int Fail(const char* what) {
    std::fprintf(stderr, "play bench: %s\n", what);
    return 1;
}

int EnvSeconds(const char* name, int fallback) {
    const char* value = std::getenv(name);
    const int seconds = value != nullptr ? std::atoi(value) : 0;
    return seconds > 0 ? seconds : fallback;
}

struct ThreadSamples {
    std::vector<int> counts;
    void Take(DWORD processId) {
        if (const auto count = bench::ThreadCount(processId)) counts.push_back(*count);
    }
    void Print(int seconds) const {
        if (counts.empty()) {
            std::printf("helper thread count: no snapshot could be taken\n");
            return;
        }
        const auto [low, high] = std::minmax_element(counts.begin(), counts.end());
        std::printf("helper thread count over %d s, %zu samples every %lu s: min %d max %d\n",
                    seconds, counts.size(), ThreadSampleMs / 1000, *low, *high);
        std::printf("  samples:");
        for (int count : counts) std::printf(" %d", count);
        std::printf("\n");
        std::printf("thread count first/last: %d/%d\n", counts.front(), counts.back());
    }
};

int MeasurePlay(int playSeconds, int threadSeconds) {
    const std::wstring log = NewScratchFolder() + L"\\game.jsonl";
    const PracticeGame game(
        L"--seed " + std::to_wstring(GameSeed) + L" --ready none --animation-ms 0", log);
    if (game.Window() == nullptr) return Fail("the practice game did not show its window");
    Helper helper;
    if (!helper.Found() || !helper.PressStart()) {
        return Fail("the helper did not start playing the practice game");
    }
    Sleep(SettleMs);

    const ULONGLONG start = GetTickCount64();
    const ULONGLONG playEnd = start + static_cast<ULONGLONG>(playSeconds) * 1000;
    const ULONGLONG threadEnd = start + static_cast<ULONGLONG>(threadSeconds) * 1000;
    const ULONGLONG end = std::max(playEnd, threadEnd);
    const bench::SessionCpu cpu(helper.Id(), BuiltProgram(HelperProgram));
    ThreadSamples threads;
    for (;;) {
        const ULONGLONG now = GetTickCount64();
        // Sleep ends a little late; the sample due at the end still counts.
        if (now <= threadEnd + SampleLateMs) threads.Take(helper.Id());
        if (now >= end) break;
        Sleep(static_cast<DWORD>(std::min<ULONGLONG>(ThreadSampleMs, end - now)));
    }
    cpu.Print("while playing, over " + std::to_string((end - start) / 1000) + " s");

    const MoveCounts moves = CountMoves(ReadLines(log), start, playEnd);
    const double perMinute = moves.all * MsPerMinute / (static_cast<double>(playSeconds) * 1000);
    const double limit = MsPerMinute / bench::MoveClickPausesMs;
    std::printf("moves in %d s against the practice game without animation: %d (%d valid)\n",
                playSeconds, moves.all, moves.valid);
    std::printf("moves per minute: %.0f; click-pause limit: %.0f per minute\n", perMinute, limit);
    std::printf("moves per minute / pause limit ratio: %.3f\n", perMinute / limit);
    threads.Print(threadSeconds);
    if (moves.all == 0) return Fail("the helper played no move");
    if (moves.valid != moves.all) return Fail("the helper played invalid moves");
    return 0;
}

// The 64 sample points of a game at (0, 0), where the helper puts it, show 64 different
// colours, so there is nothing to play.
bool BoardWithoutMoveShown() {
    const ScreenDc screen;
    std::vector<COLORREF> colours;
    for (int cell = 1; cell <= geometry::CellCount; ++cell) {
        colours.push_back(
            GetPixel(screen.Hdc(), geometry::CellX(0, cell), geometry::CellY(0, cell)));
    }
    std::sort(colours.begin(), colours.end());
    return std::adjacent_find(colours.begin(), colours.end()) == colours.end();
}

int MeasureBoardView(const Helper& helper, const std::string& situation, int seconds);

int MeasureWithoutMove(int idleSeconds) {
    const GameProgram board(Quoted(BuiltProgram(L"e2e-test-window.exe")) + L" --board distinct");
    if (board.Window() == nullptr) return Fail("the test window did not show");
    Helper helper;
    if (!helper.Found() || !helper.PressStart()) {
        return Fail("the helper did not start on the test window");
    }
    const auto atOrigin = [&] {
        const RECT outer = OuterRect(board.Window());
        return outer.left == 0 && outer.top == 0 && BoardWithoutMoveShown();
    };
    if (!WaitUntil(atOrigin, 5s)) return Fail("the board without a move was not shown at (0, 0)");
    Sleep(SettleMs);

    const bench::SessionCpu cpu(helper.Id(), BuiltProgram(HelperProgram));
    ThreadSamples threads;
    threads.Take(helper.Id());
    Sleep(static_cast<DWORD>(idleSeconds) * 1000);
    threads.Take(helper.Id());
    cpu.Print("on a board without a move, over " + std::to_string(idleSeconds) + " s");
    std::printf(
        "CPU while waiting on a board without a move: helper and wineserver %s of a core "
        "(goal <= %.0f%%)\n",
        bench::Percent(cpu.Shares().HelperAndWineServer()).c_str(),
        WaitingCpuGoal * PercentPerShare);
    std::printf("helper thread count on a board without a move first/last: %d/%d\n",
                threads.counts.empty() ? -1 : threads.counts.front(),
                threads.counts.empty() ? -1 : threads.counts.back());
    return MeasureBoardView(helper, "on a board without a move", idleSeconds);
}

// Helper, wineserver and X server together: everything the view's drawing costs.
double ViewCost(const bench::CpuShares& shares) {
    return shares.HelperAndWineServer().value_or(0) + shares.xServer.value_or(0);
}

// The helper's cost with the board view closed and open in turn, a few times over, each
// span as long: the game's own pace drifts more than the view costs, and alternating
// spreads the drift over both.
constexpr int BoardViewTurns = 3;

int MeasureBoardView(const Helper& helper, const std::string& situation, int seconds) {
    const DWORD spanMs = static_cast<DWORD>(seconds) * 1000 / (2 * BoardViewTurns);
    double cost[2] = {0, 0};  // closed, open
    for (int span = 0; span < 2 * BoardViewTurns; ++span) {
        const bool open = span % 2 == 1;
        const bench::SessionCpu cpu(helper.Id(), BuiltProgram(HelperProgram));
        Sleep(spanMs);
        cost[open ? 1 : 0] += ViewCost(cpu.Shares()) / BoardViewTurns;
        PostMessageW(helper.Panel().window, WM_COMMAND, MAKEWPARAM(BoardViewItem, BN_CLICKED), 0);
        // Open after a span closed, closed after one open.
        const bool toggled = WaitUntil(
            [&] {
                return (FindProcessWindow(helper.Id(), BoardViewClass, nullptr) != nullptr) != open;
            },
            5s);
        if (!toggled) return Fail("the board view did not open or close");
    }
    std::printf(
        "board view CPU %s (helper, wineserver and X, %d s in turns of each): closed %s, open "
        "%s of a core, %+.1f%% (goal <= +%.0f%%)\n",
        situation.c_str(), seconds, bench::Percent(cost[0]).c_str(),
        bench::Percent(cost[1]).c_str(), (cost[1] - cost[0]) * PercentPerShare,
        BoardViewCpuGoal * PercentPerShare);
    return 0;
}

int MeasureBoardViewWhilePlaying(int seconds) {
    const std::wstring log = NewScratchFolder() + L"\\game.jsonl";
    const PracticeGame game(L"--seed " + std::to_wstring(GameSeed) +
                                L" --ready none --animation smooth --animation-ms 120",
                            log);
    if (game.Window() == nullptr) return Fail("the practice game did not show its window");
    Helper helper;
    if (!helper.Found() || !helper.PressStart()) {
        return Fail("the helper did not start playing the practice game");
    }
    Sleep(SettleMs);
    return MeasureBoardView(helper, "while playing", seconds);
}

}  // namespace

int wmain() {
    const int playSeconds = EnvSeconds("QUELMAR_BENCH_PLAY_SECONDS", DefaultPlaySeconds);
    const int threadSeconds = EnvSeconds("QUELMAR_BENCH_THREAD_SECONDS", DefaultThreadSeconds);
    const int idleSeconds = EnvSeconds("QUELMAR_BENCH_IDLE_SECONDS", DefaultIdleSeconds);

    const int withoutMove = MeasureWithoutMove(idleSeconds);
    std::fflush(stdout);
    const int view = MeasureBoardViewWhilePlaying(idleSeconds);
    std::fflush(stdout);
    const int play = MeasurePlay(playSeconds, threadSeconds);
    if (withoutMove != 0) return withoutMove;
    return view != 0 ? view : play;
}
