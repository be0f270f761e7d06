// The helper playing the practice game: continuous valid play, the ready button, Stop,
// Start/Stop in quick succession, closing while it plays, and a game that goes away.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/play_fixture.h"

namespace {

using namespace e2e;

constexpr auto PlayTime = 60s;
// Moves arrive one per cycle; a gap this long means the helper stalled.
constexpr long long StallMs = 2000;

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
        EXPECT_TRUE(IsValidMove(move)) << move;
        const long long tick = Number(move, "tick").value_or(-1);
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
    ASSERT_TRUE(WaitUntil([&] { return helper_->Stopped(); }, 5s));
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
        const auto point = Number(posted[i], "lParam");
        EXPECT_EQ(Number(posted[i + 1], "lParam"), point);
        EXPECT_EQ(Number(posted[i + 2], "lParam"), point);
    }
}

TEST_F(PlayTest, ClosingWhilePlayingEndsWithinASecondWithCodeZero) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(L"--ready none"));
    ASSERT_TRUE(WaitForMoves(3));
    PostMessageW(panel_.window, WM_CLOSE, 0, 0);
    EXPECT_EQ(helper_->WaitForExit(1s), std::optional<DWORD>(0));
}

TEST_F(PlayTest, GameClosedWhilePlayingLeavesThePanelIdleAndTheHelperOpen) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(L"--ready none"));
    ASSERT_TRUE(WaitForMoves(3));
    PostMessageW(gameWindow_, WM_CLOSE, 0, 0);
    ASSERT_TRUE(game_->WaitForExit(5s).has_value());
    EXPECT_TRUE(WaitUntil([&] { return helper_->Stopped(); }, 2s))
        << "the panel must return to idle by itself";
    EXPECT_TRUE(helper_->Running());
    PostMessageW(panel_.window, WM_CLOSE, 0, 0);
    EXPECT_EQ(helper_->WaitForExit(1s), std::optional<DWORD>(0));
}

TEST_F(PlayTest, MinimisedGameIsRestoredMovedAndPlayed) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(L"--at 200 100 --minimised --ready none"));
    EXPECT_TRUE(WaitForMoves(5));
    PressStopAndWait();
    EXPECT_FALSE(IsIconic(gameWindow_));
    ExpectEveryMoveValid();
}

}  // namespace
