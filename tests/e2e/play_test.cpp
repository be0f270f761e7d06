// The helper playing the practice game: continuous valid play, the ready button, Stop,
// Start/Stop in quick succession, closing while it plays, and a game that goes away.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "e2e/harness.h"

namespace {

using namespace e2e;

constexpr wchar_t GameTitle[] = L"Quelmar角色版";
constexpr auto PlayTime = 60s;
// Moves arrive one per cycle; a gap this long means the helper stalled.
constexpr long long StallMs = 2000;

bool Has(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

long long NumberField(const std::string& line, const std::string& key) {
    const std::string start = "\"" + key + "\":";
    const std::size_t at = line.find(start);
    return at == std::string::npos ? -1 : std::stoll(line.substr(at + start.size()));
}

class PlayTest : public ::testing::Test {
  protected:
    void StartGame(const std::wstring& arguments) {
        log_ = NewScratchFolder() + L"\\game.jsonl";
        game_ = std::make_unique<ChildProcess>(L"\"" + BuiltProgram(L"quelmar-practice.exe") +
                                               L"\" --seed 7 --log \"" + log_ + L"\" " + arguments);
        gameWindow_ = WaitForProcessWindow(game_->Id(), nullptr, GameTitle);
        ASSERT_NE(gameWindow_, nullptr);
    }

    void StartHelper() {
        helper_ =
            std::make_unique<ChildProcess>(L"\"" + BuiltProgram(L"quelmar-autoplay.exe") + L"\"");
        panel_ = FindControlPanel(helper_->Id());
        ASSERT_NE(panel_.start, nullptr);
    }

    // The game, the helper, and Start pressed.
    void StartPlaying(const std::wstring& gameArguments) {
        ASSERT_NO_FATAL_FAILURE(StartGame(gameArguments));
        ASSERT_NO_FATAL_FAILURE(StartHelper());
        ASSERT_NO_FATAL_FAILURE(PressStart());
    }

    bool WaitForMoves(std::size_t count) {
        return WaitUntil([&] { return Events("move").size() >= count; }, 10s);
    }

    void TickAutoReady() {
        PressButton(panel_.autoReady);
        ASSERT_TRUE(WaitUntil([&] { return IsChecked(panel_.autoReady); }, 5s));
    }

    void PressStart() {
        PressButton(panel_.start);
        ASSERT_TRUE(WaitUntil([&] { return Enabled(panel_.stop); }, 5s));
    }

    // Presses Stop and waits until the chain has ended and Start is back.
    void PressStopAndWait() {
        PressButton(panel_.stop);
        ASSERT_TRUE(WaitUntil([&] { return Enabled(panel_.start) && !Enabled(panel_.stop); }, 5s));
    }

    // Waits until the game has logged everything the helper posted.
    void WaitForQuietLog() {
        ASSERT_TRUE(WaitUntil(
            [&] {
                const std::size_t lines = ReadLines(log_).size();
                Sleep(300);
                return ReadLines(log_).size() == lines;
            },
            5s));
    }

    std::vector<std::string> Events(const char* event) const {
        const std::string tag = std::string("\"event\":\"") + event + "\"";
        std::vector<std::string> found;
        for (const std::string& line : ReadLines(log_)) {
            if (Has(line, tag.c_str())) found.push_back(line);
        }
        return found;
    }

    std::wstring log_;
    std::unique_ptr<ChildProcess> game_;
    HWND gameWindow_ = nullptr;
    std::unique_ptr<ChildProcess> helper_;
    ControlPanel panel_;
};

TEST_F(PlayTest, PlaysValidMovesWithoutStallingForAMinute) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(L"--at 200 100 --ready none"));
    EXPECT_TRUE(WaitUntil(
        [&] {
            const RECT placed = OuterRect(gameWindow_);
            return placed.left == 0 && placed.top == 0;
        },
        5s));
    Sleep(static_cast<DWORD>(std::chrono::milliseconds(PlayTime).count()));
    PressStopAndWait();

    const auto moves = Events("move");
    ASSERT_GT(moves.size(), 60u) << "fewer than one move a second";
    long long previousTick = -1;
    long long longestGap = 0;
    for (const std::string& move : moves) {
        // A move played again on a board that has not changed would be invalid.
        EXPECT_TRUE(Has(move, "\"valid\":true")) << move;
        const long long tick = NumberField(move, "tick");
        if (previousTick >= 0) longestGap = std::max(longestGap, tick - previousTick);
        previousTick = tick;
    }
    EXPECT_LT(longestGap, StallMs) << "the helper stalled on a board that had a move";
}

TEST_F(PlayTest, ReadyButtonIsClickedOnlyWhenTheBoxIsTicked) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(L"--at 0 0 --ready first"));
    Sleep(2000);
    EXPECT_TRUE(Events("ready_click").empty());
    EXPECT_TRUE(Events("move").empty()) << "the board is hidden behind the ready button";

    TickAutoReady();
    EXPECT_TRUE(WaitUntil([&] { return !Events("ready_click").empty(); }, 5s));
    EXPECT_TRUE(WaitUntil([&] { return !Events("move").empty(); }, 5s));
    PressStopAndWait();
}

TEST_F(PlayTest, StopLetsAtMostOneMoreMoveArrive) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(L"--ready none"));
    ASSERT_TRUE(WaitForMoves(5));
    const std::size_t movesAtStop = Events("move").size();
    PressStopAndWait();
    WaitForQuietLog();
    EXPECT_LE(Events("move").size(), movesAtStop + 1);
    // Start comes back and plays again.
    PressStart();
    const std::size_t movesAtRestart = Events("move").size();
    EXPECT_TRUE(WaitUntil([&] { return Events("move").size() > movesAtRestart; }, 5s));
    PressStopAndWait();
}

TEST_F(PlayTest, QuickStartsAndStopsNeverInterleaveTwoClickSequences) {
    StartGame(L"--ready none");
    StartHelper();
    // Runs from 15 ms to about a third of a second: the short ones press Stop while
    // Start is still handled, the long ones while a move is being clicked.
    for (int round = 0; round < 50; ++round) {
        PressButton(panel_.start);
        Sleep(static_cast<DWORD>(15 + (round % 10) * 35));
        PressButton(panel_.stop);
        Sleep(15);
    }
    // Whatever state the presses left, end with one orderly Stop.
    if (Enabled(panel_.stop)) PressButton(panel_.stop);
    ASSERT_TRUE(WaitUntil([&] { return Enabled(panel_.start) && !Enabled(panel_.stop); }, 5s));
    WaitForQuietLog();

    // The helper's messages come in triples of move, press and release at one point.
    // They are told from the pointer's real moves by their wParam (a real move carries
    // 0, the helper's move 2), not by the queue they came from, which Wine does not
    // always report faithfully.
    std::vector<std::string> posted;
    for (const std::string& line : Events("mouse")) {
        if (!Has(line, "\"msg\":\"WM_MOUSEMOVE\",\"code\":512,\"wParam\":0,")) {
            posted.push_back(line);
        }
    }
    ASSERT_FALSE(posted.empty());
    ASSERT_EQ(posted.size() % 3, 0u);
    for (std::size_t i = 0; i < posted.size(); i += 3) {
        EXPECT_TRUE(Has(posted[i], "\"msg\":\"WM_MOUSEMOVE\"")) << posted[i];
        EXPECT_TRUE(Has(posted[i + 1], "\"msg\":\"WM_LBUTTONDOWN\"")) << posted[i + 1];
        EXPECT_TRUE(Has(posted[i + 2], "\"msg\":\"WM_LBUTTONUP\"")) << posted[i + 2];
        const long long point = NumberField(posted[i], "lParam");
        EXPECT_EQ(NumberField(posted[i + 1], "lParam"), point);
        EXPECT_EQ(NumberField(posted[i + 2], "lParam"), point);
    }
}

TEST_F(PlayTest, ClosingWhilePlayingEndsWithinASecondWithCodeZero) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(L"--ready none"));
    ASSERT_TRUE(WaitForMoves(3));
    PostMessageW(panel_.window, WM_CLOSE, 0, 0);
    EXPECT_EQ(helper_->WaitForExit(1s), std::optional<DWORD>(0));
}

TEST_F(PlayTest, GameClosedWhilePlayingLeavesStopAndCloseWorking) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(L"--ready none"));
    ASSERT_TRUE(WaitForMoves(3));
    PostMessageW(gameWindow_, WM_CLOSE, 0, 0);
    ASSERT_TRUE(game_->WaitForExit(5s).has_value());
    Sleep(500);
    EXPECT_TRUE(helper_->Running());
    PressStopAndWait();
    PostMessageW(panel_.window, WM_CLOSE, 0, 0);
    EXPECT_EQ(helper_->WaitForExit(1s), std::optional<DWORD>(0));
}

TEST_F(PlayTest, MinimisedGameIsRestoredMovedAndPlayed) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(L"--at 200 100 --minimised --ready none"));
    EXPECT_TRUE(WaitForMoves(5));
    PressStopAndWait();
    EXPECT_FALSE(IsIconic(gameWindow_));
    for (const std::string& move : Events("move")) EXPECT_TRUE(Has(move, "\"valid\":true")) << move;
}

}  // namespace
