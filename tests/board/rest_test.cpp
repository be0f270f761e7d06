#include "board/rest.h"

#include <gtest/gtest.h>

#include <string>

#include "board_patterns.h"
#include "support/bot_fixture.h"

namespace {

// A settled board of its own colours for each number: no line, and different from any
// other number's board.
ColourList SettledBoard(int number) {
    return board_test::MakeBoard([number](int cell) {
        return static_cast<ColourValue>(number * 16 + (RowOf(cell) + 2 * ColumnOf(cell)) % 5);
    });
}

// A picture in motion: no line, or a line of one colour across the first row.
ColourList Frame(int number, bool withLine) {
    ColourList colours = SettledBoard(1000 + number);
    if (withLine) std::fill_n(colours.begin(), 3, 0xABCDEF);
    return colours;
}

// Without animation a game repaints at once and nothing but the new board shows.
constexpr std::int64_t FloorWindowMs = 16;
// Until the game has shown how it animates: half as long again as the slowest frame
// measured under Wine.
constexpr std::int64_t FirstWindowMs = 90;
constexpr std::int64_t RefusedMoveMs = 500;

class RestTest : public BotTest {
  protected:
    void SetUp() override {
        BotTest::SetUp();
        BeginRestTracking(now_);
    }

    void See(const ColourList& picture) { NoteBoardPicture(picture, grid_, now_); }
    // Motion between the sample points: only the motion grid changes.
    void SeeMotionBetweenTiles() { grid_.push_back(0x123456); }
    void Wait(std::int64_t ms) { now_ += ms; }
    bool AtRest() const { return BoardAtRest(now_); }

    // One move played on a board at rest, answered by frames of the given hold each and
    // then by the next settled board.
    void PlayMoveShowingFrames(int frames, std::int64_t frameMs, bool framesHaveLines) {
        See(SettledBoard(++boards_));
        Wait(RestWindowMs());
        ASSERT_TRUE(AtRest());
        NoteMovePlayed(now_);
        Wait(1);
        for (int i = 0; i < frames; ++i) {
            See(Frame(i, framesHaveLines));
            Wait(frameMs);
        }
        See(SettledBoard(++boards_));
    }

    ColourList grid_;
    std::int64_t now_ = 1000;
    int boards_ = 0;
};

TEST_F(RestTest, BoardMustHoldStillForTheWindow) {
    EXPECT_EQ(RestWindowMs(), FirstWindowMs);
    See(SettledBoard(1));
    EXPECT_FALSE(AtRest());
    Wait(FirstWindowMs - 1);
    EXPECT_FALSE(AtRest());
    Wait(1);
    EXPECT_TRUE(AtRest());
    // A change starts the wait again.
    See(SettledBoard(2));
    EXPECT_FALSE(AtRest());
}

TEST_F(RestTest, MotionBetweenTheSamplePointsStartsTheWaitAgain) {
    See(SettledBoard(1));
    Wait(FirstWindowMs - 1);
    SeeMotionBetweenTiles();
    See(SettledBoard(1));
    Wait(1);
    EXPECT_FALSE(AtRest());
    Wait(RestWindowMs() - 1);
    EXPECT_TRUE(AtRest());
}

TEST_F(RestTest, BoardWithALineIsNeverAtRest) {
    See(Frame(1, /*withLine=*/true));
    Wait(10 * FirstWindowMs);
    EXPECT_FALSE(AtRest());
}

TEST_F(RestTest, PictureOfTheLastMoveWaitsForAnAnswerOrTheRefusalTime) {
    See(SettledBoard(1));
    Wait(FirstWindowMs);
    NoteMovePlayed(now_);
    See(SettledBoard(1));  // the game has not repainted yet
    EXPECT_FALSE(AtRest());
    Wait(RefusedMoveMs - 1);
    EXPECT_FALSE(AtRest()) << "the move may still be answered";
    Wait(1);
    EXPECT_TRUE(AtRest()) << "a refused move must not stop play";
}

TEST_F(RestTest, MotionBetweenTheCellsDoesNotAnswerAMove) {
    See(SettledBoard(1));
    Wait(FirstWindowMs);
    NoteMovePlayed(now_);
    Wait(5);
    SeeMotionBetweenTiles();  // a selection mark, with the tiles where they were
    See(SettledBoard(1));
    Wait(RefusedMoveMs - 6);
    EXPECT_FALSE(AtRest()) << "the move has not been answered yet";
    Wait(1);
    EXPECT_TRUE(AtRest());
}

TEST_F(RestTest, AnsweredMoveMakesTheNewBoardWaitItsWindow) {
    See(SettledBoard(1));
    Wait(FirstWindowMs);
    NoteMovePlayed(now_);
    Wait(5);
    See(SettledBoard(2));
    EXPECT_FALSE(AtRest());
    Wait(RestWindowMs());
    EXPECT_TRUE(AtRest());
}

TEST_F(RestTest, RestartCountsFromNowEvenForTheSamePicture) {
    See(SettledBoard(1));
    Wait(FirstWindowMs);
    RestartRest(now_);
    See(SettledBoard(1));
    EXPECT_FALSE(AtRest());
    Wait(RestWindowMs());
    EXPECT_TRUE(AtRest());
}

struct LearningCase {
    const char* name;
    int frames;            // frames shown by each move
    std::int64_t frameMs;  // how long each frame holds
    bool framesHaveLines;
    std::int64_t window;  // the rest window after every remembered move was like this
};

class RestLearningTest : public RestTest, public ::testing::WithParamInterface<LearningCase> {};

TEST_P(RestLearningTest, WindowFollowsTheFramesOfRecentMoves) {
    const LearningCase& c = GetParam();
    for (std::size_t move = 0; move < RememberedMoves; ++move) {
        PlayMoveShowingFrames(c.frames, c.frameMs, c.framesHaveLines);
    }
    EXPECT_EQ(RestWindowMs(), c.window);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, RestLearningTest,
    ::testing::Values(LearningCase{"NoAnimation", 0, 0, false, FloorWindowMs},
                      // Paints caught half done are no frames.
                      LearningCase{"HalfDonePaints", 2, 3, false, FloorWindowMs},
                      // Frames of a smooth animation, however quick lately, may hold as long
                      // as the slowest seen under Wine.
                      LearningCase{"SmoothFrames", 6, 20, false, FirstWindowMs},
                      LearningCase{"SlowFrames", 3, 120, false, 180},
                      // Steps that each hold a line are ruled out by the line alone.
                      LearningCase{"StepsWithLines", 3, 300, true, FloorWindowMs},
                      // A picture that held this long was a board at rest, not a frame.
                      LearningCase{"LongPause", 1, 400, false, FloorWindowMs}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RestTest, OneSlowFrameKeepsTheWindowLongUntilItIsForgotten) {
    for (std::size_t move = 0; move < RememberedMoves; ++move) PlayMoveShowingFrames(0, 0, false);
    PlayMoveShowingFrames(1, 100, false);
    EXPECT_EQ(RestWindowMs(), 150);
    for (std::size_t move = 1; move < RememberedMoves; ++move) PlayMoveShowingFrames(0, 0, false);
    EXPECT_EQ(RestWindowMs(), 150) << "the slow move is still remembered";
    PlayMoveShowingFrames(0, 0, false);
    EXPECT_EQ(RestWindowMs(), FloorWindowMs);
}

}  // namespace
