// The helper against a game that animates its moves, and against a game window that is
// covered, minimised or moved while it plays: it presses only on a board at rest and in
// view, and plays on once the board is back.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "e2e/play_fixture.h"
#include "support/game_geometry.h"

namespace {

using namespace e2e;

constexpr auto AnimatedPlayTime = 20s;
constexpr auto OutOfViewTime = 3s;
// A move whose clicks had begun when the board went out of view still ends; a move is
// two clicks of at most 180 ms each.
constexpr long long MoveInProgressMs = 400;
constexpr std::size_t MovesToResume = 3;

// --- Animated play --------------------------------------------------------------------------

struct AnimationCase {
    const char* name;
    const wchar_t* arguments;
};

class AnimatedPlayTest : public PlayTest, public ::testing::WithParamInterface<AnimationCase> {};

TEST_P(AnimatedPlayTest, NoPressWhileAnimatingAndNoInvalidMove) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(std::wstring(L"--ready none ") + GetParam().arguments));
    Sleep(static_cast<DWORD>(Milliseconds(AnimatedPlayTime).count()));
    PressStopAndWait();
    WaitForQuietLog();
    EXPECT_GT(Events("move").size(), 10u) << "the helper hardly played";
    ExpectEveryMoveValid();
    ExpectNoPressWhileAnimating();
}

INSTANTIATE_TEST_SUITE_P(Animations, AnimatedPlayTest,
                         ::testing::Values(AnimationCase{"Steps", L"--animation-ms 150"},
                                           AnimationCase{"Smooth",
                                                         L"--animation smooth --animation-ms 120"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The board out of view --------------------------------------------------------------------

// A frameless topmost window over the game that shows a board of its own: settled, with
// one move (the first two cells of the top row and the third cell of the second row share
// a colour). A helper that played whatever the screen shows would play it.
constexpr wchar_t CoverClass[] = L"QuelmarE2eCoveringBoard";
constexpr int TileHalf = 22;
constexpr COLORREF CoverColours[] = {RGB(200, 40, 40),  RGB(40, 200, 40),  RGB(40, 40, 200),
                                     RGB(200, 200, 40), RGB(40, 200, 200), RGB(200, 40, 200)};

COLORREF CoverTile(int row, int column) {
    const bool moveTile = (row == 0 && column < 2) || (row == 1 && column == 2);
    return CoverColours[moveTile ? 5 : (row + 2 * column) % 5];
}

LRESULT CALLBACK CoverProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProcW(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    for (int row = 0; row < geometry::BoardSide; ++row) {
        for (int column = 0; column < geometry::BoardSide; ++column) {
            const int x = geometry::ColumnX(0, column);
            const int y = geometry::RowY(0, row);
            const RECT tile{x - TileHalf, y - TileHalf, x + TileHalf, y + TileHalf};
            HBRUSH brush = CreateSolidBrush(CoverTile(row, column));
            FillRect(dc, &tile, brush);
            DeleteObject(brush);
        }
    }
    EndPaint(window, &paint);
    return 0;
}

// Keeps this thread's windows painted while the test waits.
void PumpMessagesFor(Milliseconds time) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(time.count());
    while (GetTickCount64() < end) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        Sleep(10);
    }
}

struct HidingCase {
    const char* name;
    void (*hide)(HWND game, std::unique_ptr<PopupWindow>& cover);
    void (*show)(HWND game, std::unique_ptr<PopupWindow>& cover);
};

class OutOfViewTest : public PlayTest, public ::testing::WithParamInterface<HidingCase> {};

TEST_P(OutOfViewTest, NoPressWhileOutOfViewAndPlayResumesAfterwards) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(L"--ready none"));
    ASSERT_TRUE(WaitForMoves(3));
    std::unique_ptr<PopupWindow> cover;
    const auto hidden = static_cast<long long>(GetTickCount64());
    GetParam().hide(gameWindow_, cover);
    PumpMessagesFor(OutOfViewTime);
    const auto shown = static_cast<long long>(GetTickCount64());
    GetParam().show(gameWindow_, cover);

    const std::size_t movesBefore = Events("move").size();
    EXPECT_TRUE(
        WaitUntil([&] { return Events("move").size() >= movesBefore + MovesToResume; }, 10s))
        << "play did not resume";
    PressStopAndWait();
    WaitForQuietLog();
    for (const std::string& press : Presses()) {
        const long long tick = Number(press, "tick").value_or(-1);
        EXPECT_FALSE(tick > hidden + MoveInProgressMs && tick < shown)
            << "pressed meanwhile: " << press;
    }
    ExpectEveryMoveValid();
}

INSTANTIATE_TEST_SUITE_P(
    Hidings, OutOfViewTest,
    ::testing::Values(
        HidingCase{"Covered",
                   [](HWND, std::unique_ptr<PopupWindow>& cover) {
                       cover = std::make_unique<PopupWindow>(CoverClass, CoverProc, 0, 0, 800, 600);
                   },
                   [](HWND, std::unique_ptr<PopupWindow>& cover) { cover.reset(); }},
        HidingCase{"Minimised",
                   [](HWND game, std::unique_ptr<PopupWindow>&) { ShowWindow(game, SW_MINIMIZE); },
                   [](HWND game, std::unique_ptr<PopupWindow>&) { ShowWindow(game, SW_RESTORE); }},
        HidingCase{"Moved",
                   [](HWND game, std::unique_ptr<PopupWindow>&) {
                       MoveWindow(game, 120, 60, 800, 600, TRUE);
                   },
                   [](HWND game, std::unique_ptr<PopupWindow>&) {
                       MoveWindow(game, 0, 0, 800, 600, TRUE);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
