// Plays the user's part for the demo: starts the practice game and the helper, ticks
// the auto-ready box, presses Start, lets the helper play, presses Stop, closes both and
// prints a summary of what the game logged.
// Usage: quelmar-demo-driver SECONDS GAME_LOG PLAYING_FLAG [GAME_OPTION...]
// PLAYING_FLAG is a file created once play has begun, so a screenshot can be timed.
// Without game options the game looks as users will see it: smooth animation and every
// idle decoration; any game options given replace these.

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/drive.h"
#include "e2e/harness.h"
#include "support/practice_log.h"

namespace {

using namespace e2e;

constexpr int GameSeed = 1;
constexpr wchar_t DefaultGameOptions[] = L" --animation smooth --animation-ms 120 --idle all";
constexpr int SecondsPerMinute = 60;

// The items joined by ", "; "none" when there are none.
std::string Joined(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) joined += (joined.empty() ? "" : ", ") + item;
    return items.empty() ? "none" : joined;
}

int Fail(const char* what) {
    std::fprintf(stderr, "demo: %s\n", what);
    return 1;
}

void PrintSummary(const std::wstring& gameLog, int seconds) {
    const std::vector<std::string> lines = ReadLines(gameLog);
    const std::vector<std::string> moves = practice_log::Events(lines, "move");
    const int valid = static_cast<int>(std::ranges::count_if(moves, practice_log::IsValidMove));
    const int all = static_cast<int>(moves.size());
    const auto score =
        practice_log::Number(practice_log::Last(lines, "\"score\":"), "score").value_or(0);
    const int ready = static_cast<int>(practice_log::Events(lines, "ready_click").size());
    const std::string start = practice_log::LastEvent(lines, "start");
    const long long animationMs = practice_log::Number(start, "animation_ms").value_or(0);
    std::printf("\nSummary of %d s of play\n", seconds);
    if (animationMs > 0) {
        std::printf("  animation:        %s, %lld ms a stage\n",
                    practice_log::Text(start, "animation").c_str(), animationMs);
    } else {
        std::printf("  animation:        none\n");
    }
    std::printf("  idle decoration:  %s\n", Joined(practice_log::Items(start, "idle")).c_str());
    std::printf("  moves played:     %d\n", all);
    std::printf("  valid moves:      %d\n", valid);
    std::printf("  invalid moves:    %d\n", all - valid);
    std::printf("  score:            %d\n", static_cast<int>(score));
    std::printf("  moves per minute: %d\n", seconds > 0 ? all * SecondsPerMinute / seconds : 0);
    std::printf("  ready clicks:     %d\n", ready);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) {
        return Fail("usage: quelmar-demo-driver SECONDS GAME_LOG PLAYING_FLAG [GAME_OPTION...]");
    }
    const int seconds = _wtoi(argv[1]);
    const std::wstring gameLog = argv[2];
    const std::wstring playingFlag = argv[3];
    std::wstring gameOptions;
    for (int i = 4; i < argc; ++i) gameOptions += std::wstring(L" ") + argv[i];
    if (gameOptions.empty()) gameOptions = DefaultGameOptions;

    PracticeGame game(L"--at 200 100 --seed " + std::to_wstring(GameSeed) + gameOptions, gameLog);
    if (game.Window() == nullptr) return Fail("the practice game did not show its window");
    Helper helper;
    if (helper.Panel().window == nullptr || helper.Panel().start == nullptr) {
        return Fail("the helper did not show its control window");
    }

    if (!helper.TickAutoReady()) return Fail("the auto-ready box could not be ticked");
    if (!helper.PressStart()) return Fail("Start did not start");
    std::ofstream{std::filesystem::path(playingFlag)} << "playing\n";
    std::printf("demo: playing for %d s\n", seconds);
    std::fflush(stdout);
    Sleep(static_cast<DWORD>(seconds) * 1000);

    if (!helper.PressStop()) return Fail("Start did not come back after Stop");
    const auto helperExit = helper.Close();
    if (!helperExit) return Fail("the helper did not end after its window was closed");
    std::printf("demo: helper ended with exit code %lu\n", *helperExit);

    game.Close();
    PrintSummary(gameLog, seconds);
    return *helperExit == 0 ? 0 : 1;
}
