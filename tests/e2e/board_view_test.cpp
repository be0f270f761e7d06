// The board view as a user sees it: the game's colours at their cells, read back from the
// view's own pixels, the last move as a line between its cells and the moves the game did
// not take crossed out in red; and the view opening again where it was closed.

#include <gtest/gtest.h>

#include <vector>

#include "app/board_view/board_view_layout.h"
#include "app/tray/tray_menu.h"
#include "e2e/play_fixture.h"
#include "e2e/screen_dc.h"
#include "support/game_geometry.h"

namespace {

using namespace e2e;

constexpr wchar_t BoardViewClass[] = L"QuelmarBoardView";
// A game that takes no posted click: its board stands still while the helper tries every
// move on it, each drawn in the view and crossed out once the game has left it unanswered.
constexpr wchar_t StillGame[] = L"--ready none --reads-cursor";
constexpr auto ViewTimeout = 5s;
constexpr auto MovesTriedTimeout = 10s;
constexpr COLORREF MoveLineColour = RGB(0, 0, 0);
constexpr COLORREF NotTakenColour = RGB(255, 0, 0);

class BoardViewTest : public PlayTest {
  protected:
    // The panel's menu item, as a click on it sends it.
    HWND ToggleView() {
        PostMessageW(panel_.window, WM_COMMAND, MAKEWPARAM(BoardViewItem, BN_CLICKED), 0);
        return WaitForProcessWindow(helper_->Id(), BoardViewClass, nullptr, ViewTimeout);
    }

    // The screen's pixel at a point of the view's client area.
    static COLORREF ViewPixel(HWND view, BoardViewPoint at) {
        POINT point{at.x, at.y};
        ClientToScreen(view, &point);
        return GetPixel(ScreenDc().Hdc(), point.x, point.y);
    }

    // Where two neighbouring cells meet in the view: the middle of the last move's line.
    static BoardViewPoint Between(int a, int b) {
        const BoardViewPoint pa = BoardViewCellCentre(a);
        const BoardViewPoint pb = BoardViewCellCentre(b);
        return {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2};
    }

    // How many pairs of neighbouring cells show the colour where they meet.
    static int PairsShowing(HWND view, COLORREF colour) {
        int pairs = 0;
        for (int cell = 1; cell <= geometry::CellCount; ++cell) {
            const bool right = cell % geometry::BoardSide != 0;
            const bool below = cell + geometry::BoardSide <= geometry::CellCount;
            if (right && ViewPixel(view, Between(cell, cell + 1)) == colour) ++pairs;
            if (below && ViewPixel(view, Between(cell, cell + geometry::BoardSide)) == colour) {
                ++pairs;
            }
        }
        return pairs;
    }
};

TEST_F(BoardViewTest, ShowsTheGamesColoursTheMovePlayedAndTheMovesNotTaken) {
    ASSERT_NO_FATAL_FAILURE(StartGame(StillGame));
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    HWND view = ToggleView();
    ASSERT_NE(view, nullptr) << "the board view did not open";
    EXPECT_EQ(PairsShowing(view, MoveLineColour), 0) << "a move drawn before any was played";
    ASSERT_NO_FATAL_FAILURE(PressStart());
    ASSERT_TRUE(
        WaitUntil([&] { return PairsShowing(view, NotTakenColour) >= 2; }, MovesTriedTimeout))
        << "no move crossed out as not taken";
    EXPECT_GE(PairsShowing(view, MoveLineColour), 1) << "no line for the last move";

    // The game stands at the screen's corner since Start; its board has not changed.
    for (int cell = 1; cell <= geometry::CellCount; ++cell) {
        const COLORREF game =
            GetPixel(ScreenDc().Hdc(), geometry::CellX(0, cell), geometry::CellY(0, cell));
        // A corner of the cell's square: clear of the lines drawn between cells.
        BoardViewPoint corner = BoardViewCellCorner(cell);
        corner = {corner.x + BoardViewCellGapPx + 1, corner.y + BoardViewCellGapPx + 1};
        EXPECT_EQ(ViewPixel(view, corner), game) << "cell " << cell;
    }

    RECT game{};
    RECT shown{};
    ASSERT_TRUE(GetWindowRect(gameWindow_, &game));
    ASSERT_TRUE(GetWindowRect(view, &shown));
    RECT overlap{};
    EXPECT_FALSE(IntersectRect(&overlap, &game, &shown)) << "the view covers the game";
}

// Where it was closed, and at the next start if it was open when the helper ended.
TEST_F(BoardViewTest, OpensAgainWhereItWasClosedAlsoAtTheNextStart) {
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    HWND view = ToggleView();
    ASSERT_NE(view, nullptr);
    constexpr POINT Moved{300, 200};
    ASSERT_TRUE(SetWindowPos(view, nullptr, Moved.x, Moved.y, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
    PostMessageW(view, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return IsWindow(view) == FALSE; }, ViewTimeout))
        << "the view did not close";
    view = ToggleView();
    ASSERT_NE(view, nullptr) << "the view did not open again";
    const auto expectMovedThere = [&Moved](HWND shown) {
        RECT frame{};
        ASSERT_TRUE(GetWindowRect(shown, &frame));
        EXPECT_EQ(frame.left, Moved.x);
        EXPECT_EQ(frame.top, Moved.y);
    };
    expectMovedThere(view);

    ASSERT_EQ(helper_->Close(), 0u);
    // The first helper, Fresh, removes the settings file when the test ends.
    const Helper next(Helper::Settings::Kept);
    ASSERT_TRUE(next.Found());
    view = WaitForProcessWindow(next.Id(), BoardViewClass, nullptr, ViewTimeout);
    ASSERT_NE(view, nullptr) << "the view open when the helper ended did not open at its start";
    expectMovedThere(view);
}

}  // namespace
