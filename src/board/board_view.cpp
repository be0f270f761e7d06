#include "board/board_view.h"

#include <span>

#include "app/bot_state.h"
#include "board/capture.h"
#include "board/rest.h"
#include "desktop/desktop.h"

namespace {

// How often a Start tries to see the game's own picture agree with the screen before it
// gives up on it (a game drawn by Direct3D may read as black).
constexpr std::int32_t GamePictureTrials = 3;

// Where the window stands and what stands in front of its board, by window attributes.
GameView LookAtWindows(AreaCover& cover) {
    const WindowHandle game = Bot.gameWindow;
    if (!WindowExists(game)) return GameView::Gone;
    if (IsWindowMinimised(game) || !IsWindowVisible(game)) return GameView::OutOfView;
    if (ReadWindowRect(game) != Bot.WindowRect) return GameView::OutOfView;
    // A window that shows in front of the board, a pop-up or the control window itself,
    // hides part of it.
    cover = CoverOverArea(game, BoardArea());
    return cover == AreaCover::Shown ? GameView::OutOfView : GameView::InView;
}

// Whether the game's own picture at the last capture's sample points is what that
// capture, moments ago and at rest, read on the screen. Only the tiles' flat centres are
// compared: at a display scale the screen's pixels around a tile's edge are blends of the
// game's. A cell left out of play (a pulsing hint) may have changed since.
bool ScreenShowsGamePicture(PictureUnits units) {
    ColourList own(CellCount);
    if (!ReadWindowPixels(Bot.gameWindow, units, std::span(Bot.XList).last(CellCount),
                          std::span(Bot.YList).last(CellCount), own)) {
        return false;
    }
    for (std::size_t cell = 0; cell < CellCount; ++cell) {
        if (IsMissedCellColour(Bot.PlayableList[cell])) continue;
        if (own[cell] != Bot.ColourList[cell]) return false;
    }
    return true;
}

// Learns, while nothing stands in front of the board, whether the game's own picture can
// be read, and in which units: its device context then gives what the screen shows.
void LearnWhetherGamePictureReads() {
    if (Bot.gamePictureReads || Bot.gamePictureTrials >= GamePictureTrials) return;
    ++Bot.gamePictureTrials;
    for (const PictureUnits units : {PictureUnits::Own, PictureUnits::Real}) {
        if (!ScreenShowsGamePicture(units)) continue;
        Bot.gamePictureReads = true;
        Bot.gamePictureUnits = units;
        return;
    }
}

// Whether layered windows in front show anything over the board. Which of them are
// clear cannot be told from their attributes: a colour key or an alpha per pixel makes
// some pixels clear and others not, and under Wine without a compositor even a constant
// alpha of 0 is drawn opaque. The screen tells: copied with and without layered windows
// it differs where they show (on Windows), and it differs from the game's own picture
// where anything else shows (where that picture can be read).
bool LayeredWindowsShowOverBoard() {
    const BoardReadPoints points = ReadPointsOfCells(std::span(Bot.XList).last(CellCount),
                                                     std::span(Bot.YList).last(CellCount));
    if (!LayeredWindowsLeaveUnchanged(Bot.screenDc, points.xs, points.ys)) return true;
    return Bot.gamePictureReads && !ScreenShowsGamePicture(Bot.gamePictureUnits);
}

}  // namespace

GameView LookAtGame() {
    AreaCover cover = AreaCover::None;
    return LookAtWindows(cover);
}

GameView ConfirmGameInView() {
    AreaCover cover = AreaCover::None;
    const GameView view = LookAtWindows(cover);
    if (view != GameView::InView) return view;
    // Overlays of graphics drivers, launchers and recorders are layered windows over the
    // whole screen that show nothing most of the time: they count only where they show.
    if (cover == AreaCover::None) {
        LearnWhetherGamePictureReads();
        return GameView::InView;
    }
    return LayeredWindowsShowOverBoard() ? GameView::Overlaid : GameView::InView;
}
