// A game whose window reads all black for a while, as screen reads of a game drawn by the
// graphics card may: the panel says the board cannot be read, and play goes on once it
// reads again. (Nothing is played on the black board, but no check of that could fail:
// every cell of it stands in a line, and a board with a line is never at rest.)

#include <gtest/gtest.h>

#include "e2e/play_fixture.h"
#include "requests.h"

namespace e2e {
namespace {

constexpr wchar_t BoardUnreadable[] = L"无法读取棋盘";
constexpr auto BlackSeen = 5s;
constexpr auto BlackOver = 15s;

class UnreadableBoardPlayTest : public PlayTest {};

TEST_F(UnreadableBoardPlayTest, ABlackBoardIsSaidUnreadableAndPlayGoesOnAfter) {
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
    ExpectEveryMoveValid();
}

}  // namespace
}  // namespace e2e
