// A game that reads the cursor's own position on a click, as many engine-made games do:
// posted clicks do not play it, and the status line names the setting that does; with
// 用鼠标点击 the helper plays it by the real pointer and gives the pointer back after each
// move, and pauses while the user moves the mouse.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "e2e/play_fixture.h"

namespace {

using namespace e2e;

constexpr wchar_t CursorGame[] =
    L"--ready none --reads-cursor --animation smooth --animation-ms 120";
// The user's pointer before Start: over the game's window, below its board, so that the
// game logs each time the helper puts it back.
constexpr POINT UsersPlace{60, 560};
// Four moves left unanswered, each judged half a second after its clicks.
constexpr auto IgnoredClicksSeen = 15s;
constexpr auto MousePlayTime = 11s;
constexpr double MinimumRatioOfIdeal = 0.9;
// The user's hand: the pointer moved this often, for this long.
constexpr DWORD HandStepMs = 200;
constexpr int HandSteps = 15;
constexpr int HandStepPx = 40;
// Play waits this long once the mouse rests.
constexpr ULONGLONG HandRestMs = 2000;
// A press already on its way when the hand came, and the look that sees the hand.
constexpr ULONGLONG HandSeenWithinMs = 300;
constexpr auto PlayAgainTimeout = 10s;

class MouseClicksPlayTest : public PlayTest {
  protected:
    void TearDown() override {
        // The file this test wrote must not reach the next helper started.
        helper_.reset();
        DeleteFileW(HelperSettingsFile().c_str());
    }

    void StartHelperClickingByMouse() {
        ASSERT_TRUE(WriteBytes(HelperSettingsFile(), "[Quelmar]\r\nMouseClicks=1\r\n"));
        helper_ = std::make_unique<Helper>(Helper::Settings::Kept);
        panel_ = helper_->Panel();
        ASSERT_NE(panel_.start, nullptr);
    }

    // Presses that came after the tick, by the game's log.
    std::vector<std::string> PressesAfter(ULONGLONG tick) const {
        std::vector<std::string> after;
        for (const std::string& press : Presses()) {
            if (practice_log::Tick(press).value_or(0) > tick) after.push_back(press);
        }
        return after;
    }

    // The game's mouse moves to where the user left the pointer.
    int PointerGivenBack() const {
        POINT client = UsersPlace;
        ScreenToClient(gameWindow_, &client);
        int back = 0;
        for (const std::string& line : Events("mouse")) {
            if (Has(line, "\"msg\":\"WM_MOUSEMOVE\"") && Number(line, "x") == client.x &&
                Number(line, "y") == client.y) {
                ++back;
            }
        }
        return back;
    }
};

TEST_F(MouseClicksPlayTest, PostedClicksDoNotPlayItAndTheStatusLineNamesTheSetting) {
    ASSERT_NO_FATAL_FAILURE(StartGame(CursorGame));
    ASSERT_TRUE(SetCursorPos(UsersPlace.x, UsersPlace.y));
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    ASSERT_NO_FATAL_FAILURE(PressStart());
    EXPECT_TRUE(WaitUntil([&] { return WindowText(panel_.statusLine) == L"点击无效：用鼠标点击"; },
                          IgnoredClicksSeen))
        << "the status line says " << Utf8(WindowText(panel_.statusLine));
    EXPECT_FALSE(Presses().empty()) << "the helper posted no click";
    EXPECT_TRUE(Events("move").empty()) << "a posted click played the game";
}

TEST_F(MouseClicksPlayTest, TheRealPointerPlaysItNearTheIdealPaceAndGoesBackAfterEachMove) {
    ASSERT_NO_FATAL_FAILURE(StartGame(CursorGame));
    ASSERT_TRUE(SetCursorPos(UsersPlace.x, UsersPlace.y));
    ASSERT_NO_FATAL_FAILURE(StartHelperClickingByMouse());
    ASSERT_NO_FATAL_FAILURE(PressStart());
    MeasuredPlay measured;
    ASSERT_NO_FATAL_FAILURE(PlayAndMeasure(MousePlayTime, measured));
    std::printf("by the real mouse: %d moves (%d valid), %.2f of the ideal\n", measured.play.moves,
                measured.play.valid, measured.RatioOfIdeal());
    EXPECT_GT(measured.play.moves, 0);
    ExpectEveryMoveValid();
    ExpectNoPressWhileAnimating();
    ExpectNearTheIdealPace(measured, MinimumRatioOfIdeal);
    const int moves = static_cast<int>(Events("move").size());
    EXPECT_GE(PointerGivenBack(), moves) << "the pointer went back after fewer moves than made";
    POINT now{};
    ASSERT_TRUE(GetCursorPos(&now));
    EXPECT_EQ(now.x, UsersPlace.x);
    EXPECT_EQ(now.y, UsersPlace.y);
}

TEST_F(MouseClicksPlayTest, MovingTheMousePausesPlayUntilItHasRested) {
    ASSERT_NO_FATAL_FAILURE(StartGame(CursorGame));
    ASSERT_TRUE(SetCursorPos(UsersPlace.x, UsersPlace.y));
    ASSERT_NO_FATAL_FAILURE(StartHelperClickingByMouse());
    ASSERT_NO_FATAL_FAILURE(PressStart());
    ASSERT_TRUE(WaitForMoves(2)) << "the helper did not play by the real mouse";

    const ULONGLONG handCame = GetTickCount64();
    ULONGLONG handLeft = handCame;
    bool saidSo = false;
    for (int step = 0; step < HandSteps; ++step) {
        SetCursorPos(UsersPlace.x + (step % 2) * HandStepPx, UsersPlace.y);
        handLeft = GetTickCount64();
        Sleep(HandStepMs);
        saidSo = saidSo || WindowText(panel_.statusLine) == L"等待鼠标静止";
    }
    EXPECT_TRUE(saidSo) << "the status line did not say that play waits for the mouse";
    ASSERT_TRUE(WaitUntil([&] { return !PressesAfter(handLeft).empty(); }, PlayAgainTimeout))
        << "play did not go on once the mouse rested";
    for (const std::string& press : PressesAfter(handCame + HandSeenWithinMs)) {
        EXPECT_GE(practice_log::Tick(press).value_or(0), handLeft + HandRestMs)
            << "pressed while the hand was on the mouse, or before it had rested: " << press;
    }
}

}  // namespace
