// The helper against layered windows in front of the game, as screen recorders, chat
// overlays and desktop effects put there. One that shows nothing over the board lets play
// go on at its pace, whether it lets clicks through or not; one that shows something
// over the board stops play as any window in front does.
// Under Wine without a compositor a layered window's constant alpha is not applied, so
// these windows show nothing by their colour key.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include "e2e/play_fixture.h"
#include "support/game_geometry.h"

namespace {

using namespace e2e;

// The game as users see it: each stage of a move slides or fades, frame by frame.
constexpr wchar_t SmoothGame[] = L"--ready none --animation smooth --animation-ms 120";
// Each of the two measured spans, with and without the overlay; many moves long.
constexpr auto SpanTime = 6s;
// The pace under the overlay, as a share of the pace without it.
constexpr double MinimumShareOfPace = 0.8;
// How long the overlay that shows a board stands, and how long a move whose clicks had
// begun before it came may take to end (two clicks of at most 180 ms each).
constexpr auto ShownTime = 3s;
constexpr long long MoveInProgressMs = 400;
constexpr std::size_t MovesToResume = 3;
constexpr auto StatusTimeout = 5s;
constexpr wchar_t PlayingPrefix[] = L"运行中：";

struct OverlayCase {
    const char* name;
    DWORD extraStyles;
};

// GoogleTest names a failed case's parameter by this.
void PrintTo(const OverlayCase& value, std::ostream* out) { *out << value.name; }

constexpr OverlayCase OverlayCases[] = {
    {"CatchingClicks", 0},
    {"ClickThrough", WS_EX_TRANSPARENT},
};

std::string CaseName(const ::testing::TestParamInfo<OverlayCase>& info) { return info.param.name; }

// The ticks of a span of play, on the clock the game logs by.
struct Span {
    ULONGLONG start = 0;
    ULONGLONG end = 0;
    double Ms() const { return static_cast<double>(end - start); }
};

Span WaitOut(Milliseconds time) {
    Span span;
    span.start = GetTickCount64();
    Sleep(static_cast<DWORD>(time.count()));
    span.end = GetTickCount64();
    return span;
}

// --- An overlay that shows nothing --------------------------------------------------------

class InvisibleOverlayTest : public PlayTest, public ::testing::WithParamInterface<OverlayCase> {
  protected:
    bool ShowsPlaying() const { return WindowText(panel_.statusLine).rfind(PlayingPrefix, 0) == 0; }
};

TEST_P(InvisibleOverlayTest, PlayGoesOnAtItsPace) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(SmoothGame));
    Sleep(static_cast<DWORD>(Milliseconds(PlaySettleTime).count()));
    const Span without = WaitOut(SpanTime);
    Span with;
    {
        const ColourKeyedOverlay overlay(GetParam().extraStyles);
        ASSERT_NE(overlay.Get(), nullptr);
        ASSERT_TRUE(InFrontOf(overlay.Get(), gameWindow_)) << "the overlay is not over the game";
        // The key lets the screen show through: the corner of the screen is not magenta.
        HDC screen = GetDC(nullptr);
        const COLORREF corner =
            GetPixel(screen, GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
        ReleaseDC(nullptr, screen);
        ASSERT_NE(corner, ColourKeyedOverlay::Key) << "the overlay shows its key colour";
        with = WaitOut(SpanTime);
        EXPECT_TRUE(WaitUntil([&] { return ShowsPlaying(); }, StatusTimeout))
            << "the status line reads \"" << Utf8(WindowText(panel_.statusLine))
            << "\" under the overlay";
    }
    ASSERT_NO_FATAL_FAILURE(PressStopAndWait());
    ASSERT_NO_FATAL_FAILURE(WaitForQuietLog());
    EXPECT_TRUE(WaitUntil([&] { return LastMoveAtRest(ReadLines(log_)); }, LastAnimationTimeout))
        << "the last move never came to rest";

    const std::vector<std::string> lines = ReadLines(log_);
    const PlaySummary before = SummarisePlay(lines, without.start, without.end);
    const PlaySummary during = SummarisePlay(lines, with.start, with.end);
    const double ratioBefore = RatioOfIdeal(before, without.Ms());
    const double ratioDuring = RatioOfIdeal(during, with.Ms());
    std::printf("%s: %d valid moves without the overlay (%.2f of the ideal), %d under it (%.2f)\n",
                GetParam().name, before.valid, ratioBefore, during.valid, ratioDuring);

    EXPECT_GT(before.valid, 0) << "the helper played nothing without the overlay";
    EXPECT_GT(during.valid, 0) << "the helper played nothing under the overlay";
    ExpectEveryMoveValid();
    ExpectNoPressWhileAnimating();
    // The pace is set beside the one measured moments before in the same run rather than
    // beside a fixed goal: the machine is shared, and a span measured next to the other
    // shares most of its load. Each span is taken as a share of its own ideal, which counts
    // its own animation time, since cascades and reshuffles lengthen some spans' moves.
    // A span that beat the ideal counts as the ideal, so that luck in the first span does
    // not fail the second.
    EXPECT_GE(ratioDuring, MinimumShareOfPace * std::min(ratioBefore, 1.0))
        << during.valid << " valid moves in " << with.Ms() << " ms under the overlay, "
        << before.valid << " in " << without.Ms() << " ms without";
}

INSTANTIATE_TEST_SUITE_P(Overlays, InvisibleOverlayTest, ::testing::ValuesIn(OverlayCases),
                         CaseName);

// --- An overlay that shows a board of its own ----------------------------------------------

// Paints, over the game's board (the game stands at the screen's corner once Start has
// placed it), a settled board of flat tiles with one move: the first two cells of the top
// row and the third cell of the second row share a colour. A helper that played whatever
// the screen shows would play it.
constexpr int TileHalf = 22;
constexpr COLORREF ShownColours[] = {RGB(200, 40, 40),  RGB(40, 200, 40),  RGB(40, 40, 200),
                                     RGB(200, 200, 40), RGB(40, 200, 200), RGB(200, 40, 200)};

void PaintShownBoard(HDC dc) {
    constexpr int margin = geometry::CellPitch / 2;
    const RECT board{geometry::ColumnX(0, 0) - margin, geometry::RowY(0, 0) - margin,
                     geometry::ColumnX(0, geometry::BoardSide) - margin,
                     geometry::RowY(0, geometry::BoardSide) - margin};
    FillRect(dc, &board, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    for (int row = 0; row < geometry::BoardSide; ++row) {
        for (int column = 0; column < geometry::BoardSide; ++column) {
            const bool moveTile = (row == 0 && column < 2) || (row == 1 && column == 2);
            const int x = geometry::ColumnX(0, column);
            const int y = geometry::RowY(0, row);
            const RECT tile{x - TileHalf, y - TileHalf, x + TileHalf, y + TileHalf};
            HBRUSH brush = CreateSolidBrush(ShownColours[moveTile ? 5 : (row + 2 * column) % 5]);
            FillRect(dc, &tile, brush);
            DeleteObject(brush);
        }
    }
}

class ShowingOverlayTest : public PlayTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(ShowingOverlayTest, NoPressWhileItShowsAndPlayResumesAfterwards) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(L"--ready none"));
    ASSERT_TRUE(WaitForMoves(3));
    long long shown = 0;
    long long gone = 0;
    {
        const ColourKeyedOverlay overlay(GetParam().extraStyles, PaintShownBoard);
        shown = static_cast<long long>(GetTickCount64());
        ASSERT_NE(overlay.Get(), nullptr);
        ASSERT_TRUE(InFrontOf(overlay.Get(), gameWindow_)) << "the overlay is not over the game";
        Sleep(static_cast<DWORD>(Milliseconds(ShownTime).count()));
        gone = static_cast<long long>(GetTickCount64());
    }

    const std::size_t movesBefore = Events("move").size();
    EXPECT_TRUE(
        WaitUntil([&] { return Events("move").size() >= movesBefore + MovesToResume; }, 10s))
        << "play did not resume";
    ASSERT_NO_FATAL_FAILURE(PressStopAndWait());
    ASSERT_NO_FATAL_FAILURE(WaitForQuietLog());
    for (const std::string& press : Presses()) {
        const long long tick = Number(press, "tick").value_or(-1);
        EXPECT_FALSE(tick > shown + MoveInProgressMs && tick < gone)
            << "pressed while the overlay showed a board: " << press;
    }
    ExpectEveryMoveValid();
}

INSTANTIATE_TEST_SUITE_P(Overlays, ShowingOverlayTest, ::testing::ValuesIn(OverlayCases), CaseName);

// --- An overlay over part of the board --------------------------------------------------------

// A performance counter or a recorder's mark in a corner of the board: a box over six
// cells, drawn as without a compositor a translucent box shows, in one dark colour with
// text-like strokes in another, both shared by every covered cell. A helper that grouped
// whatever the screen shows would find lines and moves among the covered cells.
constexpr int BoxColumns = 3;
constexpr int BoxRows = 2;
constexpr COLORREF BoxColour = RGB(30, 30, 36);
constexpr COLORREF StrokeColour = RGB(120, 230, 120);
constexpr int StrokeWidth = 2;

void PaintCornerBox(HDC dc) {
    constexpr int margin = geometry::CellPitch / 2;
    const RECT box{geometry::ColumnX(0, 0) - margin, geometry::RowY(0, 0) - margin,
                   geometry::ColumnX(0, BoxColumns) - margin, geometry::RowY(0, BoxRows) - margin};
    HBRUSH boxBrush = CreateSolidBrush(BoxColour);
    FillRect(dc, &box, boxBrush);
    DeleteObject(boxBrush);
    HBRUSH strokeBrush = CreateSolidBrush(StrokeColour);
    for (int row = 0; row < BoxRows; ++row) {
        const int y = geometry::RowY(0, row);
        const RECT stroke{box.left + StrokeWidth, y - StrokeWidth, box.right - StrokeWidth,
                          y + StrokeWidth};
        FillRect(dc, &stroke, strokeBrush);
    }
    DeleteObject(strokeBrush);
}

class PartialOverlayTest : public PlayTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(PartialOverlayTest, NeverAnInvalidMoveAndPlayResumesAfterwards) {
    ASSERT_NO_FATAL_FAILURE(StartPlaying(L"--ready none"));
    ASSERT_TRUE(WaitForMoves(3));
    {
        const ColourKeyedOverlay overlay(GetParam().extraStyles, PaintCornerBox);
        ASSERT_NE(overlay.Get(), nullptr);
        ASSERT_TRUE(InFrontOf(overlay.Get(), gameWindow_)) << "the overlay is not over the game";
        Sleep(static_cast<DWORD>(Milliseconds(ShownTime).count()));
    }
    const std::size_t movesBefore = Events("move").size();
    EXPECT_TRUE(
        WaitUntil([&] { return Events("move").size() >= movesBefore + MovesToResume; }, 10s))
        << "play did not resume";
    ASSERT_NO_FATAL_FAILURE(PressStopAndWait());
    ASSERT_NO_FATAL_FAILURE(WaitForQuietLog());
    ExpectEveryMoveValid();
}

INSTANTIATE_TEST_SUITE_P(Overlays, PartialOverlayTest, ::testing::ValuesIn(OverlayCases), CaseName);

}  // namespace
