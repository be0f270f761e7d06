// A game that stops taking messages for a while, before Start and while playing: the
// panel stays live, says so, Stop works, no click is queued for the game meanwhile, and
// play goes on by itself once the game answers.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "e2e/play_fixture.h"
#include "requests.h"

namespace e2e {
namespace {

constexpr wchar_t NotAnswering[] = L"游戏无响应";
constexpr auto PanelAnswerLimit = 500ms;
constexpr auto HangSeen = 5s;
// Longer than the hang, which the game's option sets.
constexpr auto HangOver = 15s;
constexpr DWORD PanelCheckPauseMs = 200;
// The longest a move's two clicks take once begun, with the helper's pauses between their
// messages.
constexpr long long MoveClicksMs = 500;

class GameNotAnsweringTest : public PlayTest {
  protected:
    void Hang() {
        const std::size_t before = Events("hang").size();
        ASSERT_TRUE(PostMessageW(gameWindow_, practice::kHangRequest, 0, 0));
        ASSERT_TRUE(WaitUntil([&] { return Events("hang").size() > before; }, HangSeen))
            << "the game did not begin to hang";
    }

    // Checks, until the game answers again, that the panel always answers at once.
    void ExpectPanelLiveUntilTheGameAnswers() {
        const std::size_t answered = Events("answering").size();
        int checks = 0;
        while (Events("answering").size() == answered) {
            ASSERT_LT(checks, 100) << "the game never answered again";
            ASSERT_TRUE(Answers(panel_.window, PanelAnswerLimit))
                << "the panel froze while the game did not answer";
            ++checks;
            Sleep(PanelCheckPauseMs);
        }
    }

    bool StatusReads(const wchar_t* text) {
        return WaitUntil([&] { return WindowText(panel_.statusLine) == text; }, HangSeen);
    }

    // No click the helper posted while the game did not answer: its queue would have held
    // them until the hang ended. The game logs the message clock at both ends. A move whose
    // clicks began just before the hang may finish in its first moments.
    void ExpectNoMouseMessagePostedDuringHangs() const {
        const std::vector<std::string> hangs = Events("hang");
        const std::vector<std::string> ends = Events("answering");
        ASSERT_EQ(hangs.size(), ends.size());
        for (std::size_t i = 0; i < hangs.size(); ++i) {
            const auto from = practice_log::Number(hangs[i], "time");
            const auto to = practice_log::Number(ends[i], "time");
            ASSERT_TRUE(from && to);
            for (const std::string& mouse : Events("mouse")) {
                const auto time = practice_log::Number(mouse, "time");
                ASSERT_TRUE(time.has_value());
                EXPECT_FALSE(*time >= *from + MoveClicksMs && *time < *to)
                    << "posted during a hang: " << mouse;
            }
        }
    }
};

TEST_F(GameNotAnsweringTest, StartWhileTheGameHangsWaitsLiveAndPlaysOnceItAnswers) {
    ASSERT_NO_FATAL_FAILURE(StartGame(L"--ready none --hang-for 4"));
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    ASSERT_NO_FATAL_FAILURE(Hang());
    PressButton(panel_.start);
    ASSERT_TRUE(WaitUntil([&] { return Enabled(panel_.stop); }, ProgramAnswerTimeout))
        << "Start was not taken";
    EXPECT_TRUE(Answers(panel_.window, PanelAnswerLimit)) << "Start froze the panel";
    EXPECT_TRUE(StatusReads(NotAnswering));
    ASSERT_NO_FATAL_FAILURE(ExpectPanelLiveUntilTheGameAnswers());

    EXPECT_TRUE(WaitForMoves(3)) << "play did not begin once the game answered";
    ASSERT_NO_FATAL_FAILURE(PressStopAndWait());
    ASSERT_NO_FATAL_FAILURE(WaitForQuietLog());
    ExpectNoMouseMessagePostedDuringHangs();
    ExpectEveryMoveValid();
}

TEST_F(GameNotAnsweringTest, AHangWhilePlayingHoldsNoClickStopWorksAndPlayGoesOn) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(L"--ready none --hang-for 4"));
    ASSERT_TRUE(WaitForMoves(3));

    // Stopped while the game hangs: at once, and a new Start waits for the game.
    ASSERT_NO_FATAL_FAILURE(Hang());
    EXPECT_TRUE(StatusReads(NotAnswering));
    ASSERT_TRUE(Answers(panel_.window, PanelAnswerLimit));
    PressButton(panel_.stop);
    EXPECT_TRUE(WaitUntil([&] { return helper_->Stopped(); }, 1s)) << "Stop did not end play";
    PressButton(panel_.start);
    EXPECT_TRUE(WaitUntil([&] { return Enabled(panel_.stop); }, ProgramAnswerTimeout));
    ASSERT_NO_FATAL_FAILURE(ExpectPanelLiveUntilTheGameAnswers());
    const std::size_t movesAfterHang = Events("move").size();
    EXPECT_TRUE(WaitForMoves(movesAfterHang + 3)) << "play did not go on after the hang";

    // A second hang while playing, not stopped: play goes on by itself.
    ASSERT_NO_FATAL_FAILURE(Hang());
    ASSERT_NO_FATAL_FAILURE(ExpectPanelLiveUntilTheGameAnswers());
    const std::size_t movesAfterSecondHang = Events("move").size();
    EXPECT_TRUE(WaitForMoves(movesAfterSecondHang + 3)) << "play did not resume by itself";

    ASSERT_NO_FATAL_FAILURE(PressStopAndWait());
    ASSERT_NO_FATAL_FAILURE(WaitForQuietLog());
    ExpectNoMouseMessagePostedDuringHangs();
    ExpectEveryMoveValid();
}

}  // namespace
}  // namespace e2e
