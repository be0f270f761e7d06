// The helper playing the practice game on a scaled display. The scale is the one
// tests/e2e/with-wine set (QUELMAR_LOG_PIXELS, 96 when unset); a Wine that stretches
// DPI-unaware windows, as Windows does, is needed to see the stretch (Wine 10: see
// tests/e2e/with-wine10). The default end-to-end runs leave these tests out.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "desktop/desktop.h"
#include "e2e/play_fixture.h"
#include "e2e/screen_dc.h"
#include "support/game_geometry.h"
#include "support/practice_log.h"

namespace {

using namespace e2e;

constexpr int UnscaledLogPixels = 96;
constexpr auto ScalePlayTime = 12s;
// Well below the helper's pace at any scale; fewer means it did not see the board.
constexpr std::size_t MinimumMoves = 10;
// The board behind the ready button is played soon after the button is clicked, as at 100 %:
// its kinds were learnt with the button over part of it.
constexpr std::uint64_t FirstMoveAfterReadyMs = 1500;
// Where Start places the game, in the game's own units.
constexpr RECT PlacedGame{0, 0, 800, 600};
// The control window's outer size, in the helper's own units.
constexpr LONG PanelWidth = 122;
constexpr LONG PanelHeight = 186;
// Wine rounds a stretched size either way by one pixel.
constexpr LONG StretchTolerance = 1;
// The start button's place in the control window, in the helper's own units.
constexpr RECT StartButtonPlace{16, 48, 96, 72};
using geometry::BoardSide;
constexpr auto PaintTimeout = 3s;

int LogPixels() {
    const char* value = std::getenv("QUELMAR_LOG_PIXELS");
    return (value != nullptr && *value != '\0') ? std::atoi(value) : UnscaledLogPixels;
}

LONG Width(const RECT& rect) { return rect.right - rect.left; }
LONG Height(const RECT& rect) { return rect.bottom - rect.top; }
LONG Stretched(LONG size, int logPixels) { return MulDiv(size, logPixels, UnscaledLogPixels); }

class DisplayScaleTest : public PlayTest {
  protected:
    // Plays with auto-ready ticked for a while and checks the game's log: placed in its
    // own units, the ready button clicked once, and enough valid moves.
    // stretchDpi: the scale the screen shows the game at (96 for an aware game).
    void PlayAndCheck(const std::wstring& gameArguments, int stretchDpi) {
        ASSERT_NO_FATAL_FAILURE(StartGame(L"--at 200 100 --ready first " + gameArguments));
        ASSERT_NO_FATAL_FAILURE(StartHelper());
        ASSERT_NO_FATAL_FAILURE(TickAutoReady());
        ASSERT_NO_FATAL_FAILURE(PressStart());
        Sleep(static_cast<DWORD>(std::chrono::milliseconds(ScalePlayTime).count()));
        ASSERT_NO_FATAL_FAILURE(PressStopAndWait());
        ASSERT_NO_FATAL_FAILURE(WaitForQuietLog());

        const auto placements = Events("window");
        ASSERT_FALSE(placements.empty());
        const std::string& placed = placements.back();
        EXPECT_EQ(Number(placed, "left").value_or(-1), PlacedGame.left) << placed;
        EXPECT_EQ(Number(placed, "top").value_or(-1), PlacedGame.top) << placed;
        EXPECT_EQ(Number(placed, "right").value_or(-1), PlacedGame.right) << placed;
        EXPECT_EQ(Number(placed, "bottom").value_or(-1), PlacedGame.bottom) << placed;

        // The stretch really happened (or, for an aware game, did not).
        const RECT real = RealOuterRect(gameWindow_);
        EXPECT_EQ(Width(real), Stretched(Width(PlacedGame), stretchDpi));
        EXPECT_EQ(Height(real), Stretched(Height(PlacedGame), stretchDpi));

        const auto readyClickLines = Events("ready_click");
        const std::size_t readyClicks = readyClickLines.size();
        EXPECT_EQ(readyClicks, 1u);
        const auto moveLines = Events("move");
        std::uint64_t firstMoveMs = 0;
        if (!readyClickLines.empty() && !moveLines.empty()) {
            firstMoveMs = practice_log::Tick(moveLines.front()).value_or(0) -
                          practice_log::Tick(readyClickLines.front()).value_or(0);
            EXPECT_LE(firstMoveMs, FirstMoveAfterReadyMs)
                << "from the ready click to the first move";
        }

        // The helper plays only the board the screen shows at rest, which under Wine 10
        // lags the stretched game's own painting more than at 100 %.
        ExpectEveryMoveValid();
        const std::size_t moves = moveLines.size();
        EXPECT_GE(moves, MinimumMoves);
        std::printf("scale %d, %s game: %zu moves, %zu ready clicks, first move %llu ms after\n",
                    LogPixels(), stretchDpi == UnscaledLogPixels ? "unstretched" : "stretched",
                    moves, readyClicks, static_cast<unsigned long long>(firstMoveMs));
    }

    // The control window keeps its size and layout in its own units; the system
    // stretches it as a whole.
    void CheckControlWindow() {
        const RECT outer = OuterRect(panel_.window);
        EXPECT_EQ(Width(outer), PanelWidth);
        EXPECT_EQ(Height(outer), PanelHeight);
        const RECT real = RealOuterRect(panel_.window);
        EXPECT_NEAR(Width(real), Stretched(PanelWidth, LogPixels()), StretchTolerance);
        EXPECT_NEAR(Height(real), Stretched(PanelHeight, LogPixels()), StretchTolerance);
        const RECT start = PlaceInParent(panel_.start);
        EXPECT_TRUE(EqualRect(&start, &StartButtonPlace));
    }
};

// The desktop layer's reads, mapped by the measured scale, give every tile's exact
// colour: the sample points land inside the stretched tiles, clear of blended edges.
TEST_F(DisplayScaleTest, ReadsEveryTileExactlyWhereTheGameShowsIt) {
    ASSERT_NO_FATAL_FAILURE(StartGame(L"--at 0 0 --ready none"));
    ASSERT_TRUE(WaitUntil([&] { return !Events("round_start").empty(); }, 5s));
    const std::vector<long long> palette =
        practice_log::Numbers(Events("start").front(), "palette");
    const std::vector<std::string> board =
        practice_log::Items(Events("round_start").front(), "board");
    ASSERT_EQ(board.size(), static_cast<std::size_t>(BoardSide));

    const auto game = reinterpret_cast<WindowHandle>(gameWindow_);
    MeasureWindowScale(game);
    const std::optional<WindowRect> read = ReadWindowRect(game);
    ASSERT_TRUE(read.has_value());
    const WindowRect rect = *read;
    std::vector<std::int32_t> xs;
    std::vector<std::int32_t> ys;
    for (int row = 0; row < BoardSide; ++row) {
        for (int column = 0; column < BoardSide; ++column) {
            xs.push_back(geometry::ColumnX(rect.left, column));
            ys.push_back(geometry::RowY(rect.top, row));
        }
    }
    // Cells whose read colour is not their tile's, as text.
    const auto mismatches = [&] {
        std::vector<ColourValue> colours(xs.size());
        const ScreenDc screen;
        ReadScreenPixels(screen.Get(), xs, ys, colours);
        std::string wrong;
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const char kind = board[i / BoardSide][i % BoardSide];
            if (colours[i] != static_cast<ColourValue>(palette.at(kind - '0'))) {
                wrong += std::to_string(i / BoardSide) + ',' + std::to_string(i % BoardSide) + ' ';
            }
        }
        return wrong;
    };
    // The first paint reaches the screen a moment after the log says the round began.
    WaitUntil([&] { return mismatches().empty(); }, PaintTimeout);
    EXPECT_EQ(mismatches(), "");
}

TEST_F(DisplayScaleTest, PlaysAnUnawareGameStretchedByTheScale) {
    ASSERT_NO_FATAL_FAILURE(PlayAndCheck(L"", LogPixels()));
    CheckControlWindow();
}

TEST_F(DisplayScaleTest, PlaysAnAwareGameThatIsNotStretched) {
    ASSERT_NO_FATAL_FAILURE(PlayAndCheck(L"--dpi-aware", UnscaledLogPixels));
    CheckControlWindow();
}

}  // namespace
