// Games that leave some moves unanswered: locked tiles that refuse a swap with a shake and
// keep the board as it was, and a game that takes a move's second click only 80 ms after
// the first (a new selection before that). The helper must never be stuck on one pair:
// no pair is played more than twice on an unchanged board, and play goes on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "e2e/play_fixture.h"

namespace {

using namespace e2e;

constexpr auto UnansweredPlayTime = 22s;
constexpr int MaxTimesAPairOnOneBoard = 2;
constexpr double LockedMinimumRatioOfIdeal = 0.6;
constexpr double SlowSecondClickMinimumRatioOfIdeal = 0.8;
// The first moves of a game that wants slow second clicks go unanswered until the helper
// has learnt to wait; it must have learnt within this.
constexpr auto FirstMoveTakenTimeout = 5s;

// A cell of the log, "[row,column]", as a pair.
std::pair<std::string, std::string> CellOf(const std::string& line, const char* key) {
    const practice_log::Lines items = practice_log::Items(line, key);
    return items.size() == 2 ? std::make_pair(items[0], items[1]) : std::make_pair("", "");
}

class UnansweredMovesPlayTest : public PlayTest {
  protected:
    // How often the helper had one pair refused on one board, at most: a valid move
    // changes the board, a refused swap keeps it.
    int MostRefusalsOfAPairOnOneBoard() const {
        std::map<
            std::pair<std::pair<std::string, std::string>, std::pair<std::string, std::string>>,
            int>
            refusals;
        int most = 0;
        for (const std::string& line : ReadLines(log_)) {
            if (practice_log::IsEvent(line, "move") && IsValidMove(line)) refusals.clear();
            if (!practice_log::IsRefusedSwap(line)) continue;
            auto a = CellOf(line, "from");
            auto b = CellOf(line, "to");
            if (b < a) std::swap(a, b);
            most = std::max(most, ++refusals[{a, b}]);
        }
        return most;
    }

    void Report(const char* name, const MeasuredPlay& measured) const {
        std::printf("%s: %d valid, %d invalid, %d refused, %.2f of the ideal\n", name,
                    measured.play.valid, measured.play.moves - measured.play.valid,
                    measured.play.refused, measured.RatioOfIdeal());
    }
};

TEST_F(UnansweredMovesPlayTest, LockedTilesRefusingSwapsNeverHoldThePlayOnOnePair) {
    ASSERT_NO_FATAL_FAILURE(
        StartPlaying(L"--ready none --locked 6 --animation smooth --animation-ms 120"));
    MeasuredPlay measured;
    ASSERT_NO_FATAL_FAILURE(PlayAndMeasure(UnansweredPlayTime, measured));
    Report("locked tiles", measured);
    EXPECT_GT(measured.play.refused, 0) << "no locked tile was ever met: the test shows nothing";
    EXPECT_LE(MostRefusalsOfAPairOnOneBoard(), MaxTimesAPairOnOneBoard);
    ExpectEveryMoveValid();
    ExpectNoPressWhileAnimating();
    ExpectNearTheIdealPace(measured, LockedMinimumRatioOfIdeal);
}

TEST_F(UnansweredMovesPlayTest, AGameThatWantsASlowSecondClickIsPlayedAfterTheFirstMoves) {
    ASSERT_NO_FATAL_FAILURE(
        StartPlaying(L"--ready none --second-click-ms 80 --animation smooth --animation-ms 120"));
    ASSERT_TRUE(WaitUntil([&] { return !Events("move").empty(); }, FirstMoveTakenTimeout))
        << "no move was taken: the second click never came late enough";
    MeasuredPlay measured;
    ASSERT_NO_FATAL_FAILURE(PlayAndMeasure(UnansweredPlayTime, measured));
    Report("second click after 80 ms", measured);
    EXPECT_FALSE(Events("reselected").empty()) << "the game never took a click as too quick";
    ExpectEveryMoveValid();
    ExpectNearTheIdealPace(measured, SlowSecondClickMinimumRatioOfIdeal);
}

}  // namespace
