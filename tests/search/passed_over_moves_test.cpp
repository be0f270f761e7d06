// Moves the game left unanswered: retried once, then passed over on that picture, with
// the search going on in its own order to the next move it finds.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "search/find_move.h"
#include "search/move_answers.h"
#include "search/move_examples.h"
#include "search/search_fixture.h"

namespace {

constexpr std::int32_t DelayStepMs = 50;
constexpr std::int32_t MaxDelayMs = 200;

struct PassCase {
    const char* name;
    std::vector<std::vector<int>> groups;
    std::vector<std::vector<int>> movesInOrder;  // target, candidate: each played once the
                                                 // ones before it are passed over
};

void PrintTo(const PassCase& c, std::ostream* out) { *out << c.name; }

class PassedOverMoves : public SearchTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassedOverMoves, EachRefusedTwiceGivesWayToTheNextFoundThenNothingIsPlayed) {
    PlaceGroups(GetParam().groups);
    for (const std::vector<int>& expected : GetParam().movesInOrder) {
        ASSERT_TRUE(FindMove());
        ASSERT_EQ(ClickedCells(), expected) << "first play";
        NoteMoveUnanswered();
        fake::Reset();
        OpenGameWindow();
        PlaceGroups(GetParam().groups);
        ASSERT_TRUE(FindMove());
        EXPECT_EQ(ClickedCells(), expected) << "one retry: a click may have been lost";
        NoteMoveUnanswered();
        fake::Reset();
        OpenGameWindow();
        PlaceGroups(GetParam().groups);
    }
    EXPECT_FALSE(FindMove());
    EXPECT_TRUE(ClickedCells().empty());
    EXPECT_TRUE(AnyPassedOver());
}

// Boards of the search's own examples with two moves; the second move of each is the one
// the passes find after the first, in their fixed order.
INSTANTIATE_TEST_SUITE_P(
    Boards, PassedOverMoves,
    ::testing::Values(
        PassCase{"OneMove", {{18, 20, 21}}, {{19, 18}}},
        PassCase{"LaterPassAfterEarlierPass", {{18, 20, 21}, {33, 34, 36}}, {{35, 36}, {19, 18}}},
        PassCase{"LaterGroupWithinPass", {{7, 13, 14}, {33, 34, 36}}, {{15, 7}, {35, 36}}},
        PassCase{"PatternThenLastPass", {{4, 20, 28}, {41, 50, 57}}, {{12, 4}, {49, 50}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchTest, ASwapPassedOverIsPassedOverEitherWayRound) {
    PlaceGroups({{18, 20, 21}});
    NoteMoveMade({18, 19});  // the same swap, clicked the other way round
    NoteMoveUnanswered();
    NoteMoveMade({18, 19});
    NoteMoveUnanswered();
    EXPECT_FALSE(FindMove());
    EXPECT_TRUE(ClickedCells().empty());
}

TEST_F(SearchTest, ASwapTheGameShookIsPassedOverAtOnceAndTheClicksKeepTheirPace) {
    PlaceGroups({{18, 20, 21}});
    NoteMoveMade({19, 18});
    NoteMoveUnanswered(Unanswered::Refused);
    EXPECT_TRUE(IsPassedOver({19, 18}));
    EXPECT_FALSE(FindMove());
    NoteBoardChanged();
    NoteMoveMade({19, 18});
    NoteMoveUnanswered();
    EXPECT_EQ(SecondClickDelayMs(), 0) << "the game took both clicks of the shaken swap";
}

TEST_F(SearchTest, ANewPictureForgetsWhatWasPassedOver) {
    PlaceGroups({{18, 20, 21}});
    NoteMoveMade({19, 18});
    NoteMoveUnanswered();
    NoteMoveMade({19, 18});
    NoteMoveUnanswered();
    ASSERT_TRUE(IsPassedOver({19, 18}));
    NoteBoardChanged();
    EXPECT_TRUE(FindMove());
    EXPECT_EQ(ClickedCells(), (std::vector<int>{19, 18}));
}

TEST_F(SearchTest, AnotherMoveBetweenStartsTheRetryCountAgain) {
    NoteMoveMade({19, 18});
    NoteMoveUnanswered();
    NoteMoveMade({35, 36});
    NoteMoveUnanswered();
    NoteMoveMade({19, 18});
    EXPECT_FALSE(IsPassedOver({19, 18}));
    EXPECT_FALSE(IsPassedOver({35, 36}));
}

// Random boards at rest: passing over each move found in turn plays every real swap of
// the board exactly once, and the first is the one played without any refusal.
TEST_F(SearchTest, PassingOverInTurnPlaysEveryRealSwapOnce) {
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const oracle::Board board = oracle::RandomRestBoard(random, 5 + round % 4);
        BeginMoveAnswers();
        fake::Reset();
        OpenGameWindow();
        PlaceBoard(board);
        FindMove();
        const std::vector<int> unrefused = ClickedCells();

        std::set<std::pair<int, int>> played;
        bool first = true;
        for (;;) {
            fake::Reset();
            OpenGameWindow();
            PlaceBoard(board);
            if (!FindMove()) break;
            const std::vector<int> clicks = ClickedCells();
            ASSERT_EQ(clicks.size(), 2u);
            if (first) {
                EXPECT_EQ(clicks, unrefused) << "round " << round;
            }
            first = false;
            ASSERT_TRUE(oracle::IsRealMove(board, clicks[0], clicks[1])) << "round " << round;
            const auto swap = std::minmax(clicks[0], clicks[1]);
            ASSERT_TRUE(played.insert(swap).second) << "round " << round << ": played twice";
            NoteMoveUnanswered();
            NoteMoveMade({clicks[0], clicks[1]});
            NoteMoveUnanswered();
        }
        std::set<std::pair<int, int>> real;
        for (int a = 1; a <= oracle::Cells; ++a) {
            for (int b = a + 1; b <= oracle::Cells; ++b) {
                if (oracle::Touch(a, b) &&
                    (oracle::IsRealMove(board, a, b) || oracle::IsRealMove(board, b, a))) {
                    real.insert({a, b});
                }
            }
        }
        EXPECT_EQ(played, real) << "round " << round;
    }
}

// --- The time between a move's two clicks ----------------------------------------------------

// The pause before the second click's pointer move: the third sleep of a move.
int PauseBeforeSecondClick() {
    const std::vector<int> sleeps = fake::Sleeps();
    return sleeps.size() == 5 ? sleeps[2] : 0;
}

class SecondClickTest : public SearchTest {
  protected:
    // Plays the board with one move afresh; the pause before its second click.
    static int PlayAndPauseBeforeSecondClick() {
        fake::Reset();
        OpenGameWindow();
        PlaceGroups({{18, 20, 21}});
        EXPECT_TRUE(FindMove());
        return PauseBeforeSecondClick();
    }
};

TEST_F(SecondClickTest, SecondClickWaitsLongerAfterEachUnansweredMoveUntilOneIsTaken) {
    EXPECT_EQ(PlayAndPauseBeforeSecondClick(), 0) << "a game that takes every move never waits";
    NoteMoveUnanswered();
    EXPECT_EQ(PlayAndPauseBeforeSecondClick(), DelayStepMs);
    NoteMoveUnanswered();
    NoteBoardChanged();  // another picture, without a move answered
    EXPECT_EQ(PlayAndPauseBeforeSecondClick(), 2 * DelayStepMs);
    NoteBoardChanged();  // the move was taken: the pause is kept for the run
    EXPECT_EQ(PlayAndPauseBeforeSecondClick(), 2 * DelayStepMs);
    NoteMoveUnanswered();
    EXPECT_EQ(PlayAndPauseBeforeSecondClick(), 2 * DelayStepMs) << "refused, not too quick";
    BeginMoveAnswers();
    EXPECT_EQ(PlayAndPauseBeforeSecondClick(), 0) << "a new run starts at the usual pace";
}

TEST_F(SecondClickTest, AMoveTakenOnlyWhenTriedAgainLengthensThePauseForTheRun) {
    PlayAndPauseBeforeSecondClick();
    NoteBoardChanged();  // taken at once: the game's pace is kept
    PlayAndPauseBeforeSecondClick();
    NoteMoveUnanswered();
    EXPECT_EQ(PlayAndPauseBeforeSecondClick(), 0) << "one move left unanswered may be refused";
    NoteBoardChanged();  // taken when tried again: its first click was lost
    EXPECT_EQ(PlayAndPauseBeforeSecondClick(), DelayStepMs);
    NoteBoardChanged();
    PlayAndPauseBeforeSecondClick();
    NoteMoveUnanswered();
    PlayAndPauseBeforeSecondClick();
    NoteMoveUnanswered();  // refused twice: passed over, the pause stays
    NoteBoardChanged();
    EXPECT_EQ(PlayAndPauseBeforeSecondClick(), DelayStepMs);
}

TEST_F(SecondClickTest, SecondClickWaitsAtMostAboutAQuarterOfASecond) {
    for (int move = 0; move < 10; ++move) {
        PlayAndPauseBeforeSecondClick();
        NoteMoveUnanswered();
        NoteBoardChanged();
    }
    EXPECT_EQ(PlayAndPauseBeforeSecondClick(), MaxDelayMs);
}

// A game with one click slot that lost the move's first click keeps its second as a
// selection: the clicks keep further apart even once moves have been taken, and the move
// is tried again as any move left unanswered once.
TEST_F(SecondClickTest, AMoveWhoseSecondClickAloneWasKeptLengthensThePauseForTheRun) {
    PlayAndPauseBeforeSecondClick();
    NoteBoardChanged();  // taken at once
    PlayAndPauseBeforeSecondClick();
    NoteMoveUnanswered(Unanswered::SecondClickSelected);
    EXPECT_FALSE(IsPassedOver({18, 19}));
    EXPECT_EQ(PlayAndPauseBeforeSecondClick(), DelayStepMs);
    NoteMoveUnanswered(Unanswered::SecondClickSelected);
    EXPECT_TRUE(IsPassedOver({18, 19})) << "left unanswered twice";
    NoteBoardChanged();
    EXPECT_EQ(PlayAndPauseBeforeSecondClick(), 2 * DelayStepMs);
}

// --- A move tried again, on a game that may swap at its first click --------------------------

// The watch the search is given: what it was asked, and whether the tile leaves.
struct WatchLog {
    std::vector<std::pair<std::int32_t, std::int32_t>> asked;  // cell, milliseconds
    bool tileLeaves = false;
};
WatchLog Watch;

bool WatchTile(std::int32_t cell, std::int32_t withinMs) {
    Watch.asked.emplace_back(cell, withinMs);
    return Watch.tileLeaves;
}

constexpr std::int32_t TriedAgainWatchMs = 200;

struct TriedAgainCase {
    const char* name;
    int unansweredBefore;  // times the move was left unanswered on this picture
    bool tileLeaves;
    std::vector<int> clicks;
    bool watched;
};

void PrintTo(const TriedAgainCase& c, std::ostream* out) { *out << c.name; }

class TriedAgainTest : public SearchTest, public ::testing::WithParamInterface<TriedAgainCase> {
  protected:
    void SetUp() override {
        SearchTest::SetUp();
        Watch = {};
        SetTileLeavingWatch(WatchTile);
    }
};

// Board {18, 20, 21}: the move clicks 19, then 18.
TEST_P(TriedAgainTest, TheSecondClickWaitsOnTheCandidatesTileAndIsDroppedWhenItLeaves) {
    const TriedAgainCase& c = GetParam();
    PlaceGroups({{18, 20, 21}});
    for (int time = 0; time < c.unansweredBefore; ++time) {
        ASSERT_TRUE(FindMove());
        NoteMoveUnanswered();
        fake::Reset();
        OpenGameWindow();
        PlaceGroups({{18, 20, 21}});
    }
    Watch.tileLeaves = c.tileLeaves;
    ASSERT_TRUE(FindMove());
    EXPECT_EQ(ClickedCells(), c.clicks);
    if (c.watched) {
        EXPECT_EQ(Watch.asked,
                  (std::vector<std::pair<std::int32_t, std::int32_t>>{{18, TriedAgainWatchMs}}));
    } else {
        EXPECT_TRUE(Watch.asked.empty());
    }
    EXPECT_EQ(Bot.candidateCell, c.clicks.back()) << "the cell the last click went to";
    EXPECT_EQ(LastMoveMade(), (MoveCells{19, 18})) << "played, whether one click or two";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TriedAgainTest,
    ::testing::Values(TriedAgainCase{"FirstTryIsNotWatched", 0, true, {19, 18}, false},
                      TriedAgainCase{"TriedAgainTileStands", 1, false, {19, 18}, true},
                      TriedAgainCase{"TriedAgainTileLeavesAtTheFirstClick", 1, true, {19}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- A game that takes no posted click ---------------------------------------------------

// What the game does with a move: leaves it unanswered, shakes it, takes it; or the board
// changes on its own after a move.
enum class Answer { Unanswered, Refused, Taken, ChangedAfterAMove };

struct IgnoredClicksCase {
    const char* name;
    std::vector<Answer> answers;
    bool ignored;
};

void PrintTo(const IgnoredClicksCase& c, std::ostream* out) { *out << c.name; }

class PostedClicksIgnoredTest : public ::testing::TestWithParam<IgnoredClicksCase> {};

TEST_P(PostedClicksIgnoredTest, OnlyWhenNoMoveWasTakenWithTheSlowestClicksOnAStillBoard) {
    BeginMoveAnswers();
    std::int32_t cell = 1;
    for (const Answer answer : GetParam().answers) {
        // Each time another swap, as the search plays the next move it finds.
        NoteMoveMade({cell, cell + 1});
        cell += 2;
        switch (answer) {
            case Answer::Unanswered:
                NoteMoveUnanswered();
                break;
            case Answer::Refused:
                NoteMoveUnanswered(Unanswered::Refused);
                break;
            case Answer::Taken:
                NoteBoardChanged();
                break;
            case Answer::ChangedAfterAMove:
                NoteMoveUnanswered();
                NoteBoardChanged();
                break;
        }
    }
    EXPECT_EQ(PostedClicksIgnored(), GetParam().ignored);
    BeginMoveAnswers();
    EXPECT_FALSE(PostedClicksIgnored()) << "a new run knows nothing yet";
}

constexpr Answer U = Answer::Unanswered;

INSTANTIATE_TEST_SUITE_P(
    Runs, PostedClicksIgnoredTest,
    ::testing::Values(IgnoredClicksCase{"FourUnanswered", {U, U, U, U}, true},
                      IgnoredClicksCase{"ThreeUnansweredTheClicksCanStillSlow", {U, U, U}, false},
                      IgnoredClicksCase{"OneTakenFirst", {Answer::Taken, U, U, U, U, U}, false},
                      IgnoredClicksCase{"OneTakenAtLast", {U, U, U, U, Answer::Taken}, false},
                      IgnoredClicksCase{"OneShaken", {U, Answer::Refused, U, U, U, U}, false},
                      IgnoredClicksCase{
                          "TheBoardChanged", {U, Answer::ChangedAfterAMove, U, U, U}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
