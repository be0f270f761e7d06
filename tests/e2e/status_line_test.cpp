// The status line under the panel's buttons, read from outside: what the helper is doing
// (idle, playing and how many moves, waiting for the board to rest) and why it is not
// playing (the game out of view, not found, closed).

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "e2e/play_fixture.h"

namespace {

using namespace e2e;

constexpr wchar_t Idle[] = L"空闲";
constexpr wchar_t PlayingPrefix[] = L"运行中：";
constexpr wchar_t PlayingSuffix[] = L" 步";
constexpr wchar_t WaitingForRest[] = L"等待棋盘静止";
constexpr wchar_t OutOfView[] = L"看不到游戏画面";
constexpr wchar_t NoGameWindow[] = L"未找到游戏窗口";
constexpr wchar_t GameClosed[] = L"游戏已关闭";
// The line is updated a few times a second at most.
constexpr auto StatusTimeout = 5s;
// Long enough for a change of the line that should not come to show.
constexpr DWORD KeptTimeMs = 1500;
constexpr std::size_t MovesBeforeReading = 5;
constexpr int MovesToGrow = 3;
// Each stage of a valid move slides or fades for this long: the board moves for seconds
// after each move, with no move meanwhile.
constexpr wchar_t SlowSmoothGame[] = L"--ready none --animation smooth --animation-ms 800";

// The number of moves a playing status line shows; none for any other text.
std::optional<int> PlayedMoves(const std::wstring& text) {
    const std::wstring prefix = PlayingPrefix;
    const std::wstring suffix = PlayingSuffix;
    if (text.size() <= prefix.size() + suffix.size() || text.rfind(prefix, 0) != 0 ||
        text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return std::nullopt;
    }
    const std::wstring digits =
        text.substr(prefix.size(), text.size() - prefix.size() - suffix.size());
    if (digits.size() > 1 && digits[0] == L'0') return std::nullopt;
    int count = 0;
    for (const wchar_t digit : digits) {
        if (digit < L'0' || digit > L'9') return std::nullopt;
        count = count * 10 + (digit - L'0');
    }
    return count;
}

// Handles this thread's window messages, so that a window it made paints while the test
// waits.
void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

class StatusLineTest : public PlayTest {
  protected:
    std::wstring Status() const { return WindowText(panel_.statusLine); }

    // Waits until the line reads the text; also handles this thread's messages meanwhile.
    ::testing::AssertionResult ShowsSoon(const std::wstring& text) const {
        if (WaitUntil(
                [&] {
                    PumpMessages();
                    return Status() == text;
                },
                StatusTimeout)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the status line reads \"" << Utf8(Status())
                                             << "\", not \"" << Utf8(text) << "\"";
    }

    // Waits until the line shows a move count that meets the condition.
    template <typename Condition>
    ::testing::AssertionResult CountsSoon(Condition condition, const char* what) const {
        if (WaitUntil(
                [&] {
                    PumpMessages();
                    const std::optional<int> moves = PlayedMoves(Status());
                    return moves && condition(*moves);
                },
                StatusTimeout)) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "the status line reads \"" << Utf8(Status()) << "\", not a move count " << what;
    }

    std::size_t LoggedMoves() const { return Events("move").size(); }
};

TEST_F(StatusLineTest, SaysIdleUnderTheButtonsAtLaunch) {
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    ASSERT_NE(panel_.statusLine, nullptr) << "the panel has no static control";
    int statics = 0;
    for (HWND child = FindChild(panel_.window, L"Static", nullptr); child != nullptr;
         child = FindWindowExW(panel_.window, child, L"Static", nullptr)) {
        ++statics;
    }
    EXPECT_EQ(statics, 2) << "the status line and the session line under it";
    EXPECT_TRUE(ShowsSoon(Idle));

    EXPECT_TRUE(IsWindowVisible(panel_.statusLine));
    const RECT line = PlaceInParent(panel_.statusLine);
    const RECT stop = PlaceInParent(panel_.stop);
    const RECT group = PlaceInParent(panel_.group);
    RECT client{};
    GetClientRect(panel_.window, &client);
    EXPECT_GE(line.top, stop.bottom) << "the line is not below Stop";
    EXPECT_GE(line.top, group.bottom) << "the line is not under the group box";
    EXPECT_GT(line.right - line.left, 0);
    EXPECT_GT(line.bottom - line.top, 0);
    EXPECT_GE(line.left, client.left);
    EXPECT_LE(line.right, client.right) << "the line runs past the window's right edge";
    EXPECT_LE(line.bottom, client.bottom) << "the line runs past the window's bottom edge";
}

TEST_F(StatusLineTest, CountsTheMovesPlayedSinceStart) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(L"--ready none"));
    ASSERT_TRUE(WaitForMoves(MovesBeforeReading));
    // The line lags the moves by an update at most, so it soon reads what the log holds.
    EXPECT_TRUE(
        CountsSoon([&](int moves) { return static_cast<std::size_t>(moves) == LoggedMoves(); },
                   "equal to the moves the game logged"));
    const int first = PlayedMoves(Status()).value_or(0);
    EXPECT_TRUE(CountsSoon([&](int moves) { return moves >= first + MovesToGrow; }, "growing"));

    ASSERT_NO_FATAL_FAILURE(PressStopAndWait());
    EXPECT_TRUE(ShowsSoon(Idle));
    ASSERT_NO_FATAL_FAILURE(WaitForQuietLog());

    // A new Start counts from nothing again.
    const std::size_t beforeRestart = LoggedMoves();
    ASSERT_NO_FATAL_FAILURE(PressStart());
    ASSERT_TRUE(WaitForMoves(beforeRestart + MovesBeforeReading));
    EXPECT_TRUE(CountsSoon(
        [&](int moves) { return static_cast<std::size_t>(moves) == LoggedMoves() - beforeRestart; },
        "equal to the moves the game logged since the second Start"));
}

TEST_F(StatusLineTest, SaysWaitingWhileTheBoardMovesLong) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(SlowSmoothGame));
    ASSERT_TRUE(WaitForMoves(1));
    // A move that chains nothing moves the board for three stages: 2.4 s.
    EXPECT_TRUE(ShowsSoon(WaitingForRest));
    EXPECT_TRUE(CountsSoon([](int moves) { return moves >= 2; }, "after the board rested"));
}

TEST_F(StatusLineTest, SaysNoGameWindowWhenStartFindsNone) {
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    PressButton(panel_.start);
    EXPECT_TRUE(ShowsSoon(NoGameWindow));
    EXPECT_TRUE(Enabled(panel_.start));
    EXPECT_FALSE(Enabled(panel_.stop));
    Sleep(KeptTimeMs);
    EXPECT_EQ(Utf8(Status()), Utf8(NoGameWindow)) << "the line did not keep the reason";
    EXPECT_TRUE(Enabled(panel_.start));
    EXPECT_FALSE(Enabled(panel_.stop));
}

// --- The game out of view ----------------------------------------------------------------

LRESULT CALLBACK GreyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    EndPaint(window, &paint);
    return 0;
}

struct HidingCase {
    const char* name;
    void (*hide)(HWND game, std::unique_ptr<PopupWindow>& cover);
    void (*show)(HWND game, std::unique_ptr<PopupWindow>& cover);
};

// GoogleTest names a failed case's parameter by this.
void PrintTo(const HidingCase& value, std::ostream* out) { *out << value.name; }

constexpr HidingCase Hidings[] = {
    {"Covered",
     [](HWND, std::unique_ptr<PopupWindow>& cover) {
         cover = std::make_unique<PopupWindow>(L"QuelmarE2eGreyCover", GreyProc, 0, 0, 800, 600);
     },
     [](HWND, std::unique_ptr<PopupWindow>& cover) { cover.reset(); }},
    {"Minimised", [](HWND game, std::unique_ptr<PopupWindow>&) { ShowWindow(game, SW_MINIMIZE); },
     [](HWND game, std::unique_ptr<PopupWindow>&) { ShowWindow(game, SW_RESTORE); }},
    {"Moved",
     [](HWND game, std::unique_ptr<PopupWindow>&) { MoveWindow(game, 120, 60, 800, 600, TRUE); },
     [](HWND game, std::unique_ptr<PopupWindow>&) { MoveWindow(game, 0, 0, 800, 600, TRUE); }},
};

class OutOfViewStatusTest : public StatusLineTest,
                            public ::testing::WithParamInterface<HidingCase> {};

TEST_P(OutOfViewStatusTest, SaysOutOfViewThenCountsOn) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(L"--ready none"));
    ASSERT_TRUE(WaitForMoves(3));
    ASSERT_TRUE(CountsSoon([](int moves) { return moves >= 3; }, "of three or more"));
    std::unique_ptr<PopupWindow> cover;
    GetParam().hide(gameWindow_, cover);
    EXPECT_TRUE(ShowsSoon(OutOfView));
    const std::size_t movesWhileHidden = LoggedMoves();
    GetParam().show(gameWindow_, cover);
    // The count goes on from where it stood: the moves since Start, not since the game
    // came back.
    EXPECT_TRUE(
        CountsSoon([&](int moves) { return static_cast<std::size_t>(moves) > movesWhileHidden; },
                   "above the moves played before the game went out of view"));
}

INSTANTIATE_TEST_SUITE_P(Hidings, OutOfViewStatusTest, ::testing::ValuesIn(Hidings),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The game gone -----------------------------------------------------------------------

struct ClosingCase {
    const char* name;
    void (*close)(HWND game, std::unique_ptr<PracticeGame>& program);
};

// GoogleTest names a failed case's parameter by this.
void PrintTo(const ClosingCase& value, std::ostream* out) { *out << value.name; }

constexpr ClosingCase Closings[] = {
    // As a user closes it: the window goes, then the program ends.
    {"Closed",
     [](HWND game, std::unique_ptr<PracticeGame>&) { PostMessageW(game, WM_CLOSE, 0, 0); }},
    // As a crash or the task manager ends it.
    {"Killed", [](HWND, std::unique_ptr<PracticeGame>& program) { program->Kill(); }},
};

class GameGoneStatusTest : public StatusLineTest,
                           public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(GameGoneStatusTest, SaysTheGameClosedAndTurnsIdle) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(L"--ready none"));
    ASSERT_TRUE(WaitForMoves(3));
    GetParam().close(gameWindow_, game_);
    EXPECT_TRUE(ShowsSoon(GameClosed));
    EXPECT_TRUE(WaitUntil([&] { return helper_->Stopped(); }, 5s)) << "the panel did not turn idle";
    Sleep(KeptTimeMs);
    EXPECT_EQ(Utf8(Status()), Utf8(GameClosed)) << "the line did not keep the reason";
    EXPECT_TRUE(helper_->Running());
}

INSTANTIATE_TEST_SUITE_P(Closings, GameGoneStatusTest, ::testing::ValuesIn(Closings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
