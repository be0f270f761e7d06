// A game whose window reads all black for a while, as screen reads of a game drawn by the
// graphics card may: the panel says the board cannot be read, nothing is played on it,
// and play goes on once it reads again.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/play_fixture.h"
#include "requests.h"

namespace e2e {
namespace {

constexpr wchar_t BoardUnreadable[] = L"无法读取棋盘";
constexpr auto BlackSeen = 5s;
constexpr auto BlackOver = 15s;

class UnreadableBoardPlayTest : public PlayTest {};

TEST_F(UnreadableBoardPlayTest, ABlackBoardIsSaidUnreadableNotPlayedAndPlayGoesOnAfter) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(L"--ready none --black-for 3"));
    ASSERT_TRUE(WaitForMoves(3));
    ASSERT_TRUE(PostMessageW(gameWindow_, practice::kBlackRequest, 0, 0));
    ASSERT_TRUE(WaitUntil([&] { return !Events("black").empty(); }, BlackSeen));
    EXPECT_TRUE(
        WaitUntil([&] { return WindowText(panel_.statusLine) == BoardUnreadable; }, BlackSeen))
        << "the status line reads \"" << Utf8(WindowText(panel_.statusLine)) << "\"";
    ASSERT_TRUE(WaitUntil([&] { return !Events("black_end").empty(); }, BlackOver));
    const std::size_t movesAfter = Events("move").size();
    EXPECT_TRUE(WaitForMoves(movesAfter + 3)) << "play did not go on once the board read";
    ASSERT_NO_FATAL_FAILURE(PressStopAndWait());
    ASSERT_NO_FATAL_FAILURE(WaitForQuietLog());

    // In the game's log, between the board going black and coming back: at most the move
    // whose clicks had begun before.
    const std::vector<std::string> lines = ReadLines(log_);
    const auto black = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return practice_log::IsEvent(l, "black");
    });
    const auto back = std::find_if(black, lines.end(), [](const std::string& l) {
        return practice_log::IsEvent(l, "black_end");
    });
    const auto moves = std::count_if(
        black, back, [](const std::string& l) { return practice_log::IsEvent(l, "move"); });
    EXPECT_LE(moves, 1) << "moves were played on the black board";
    ExpectEveryMoveValid();
}

}  // namespace
}  // namespace e2e
