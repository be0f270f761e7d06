#include "board/board_view.h"

#include <algorithm>
#include <span>

#include "board/capture.h"
#include "board/rest.h"
#include "desktop/desktop.h"
#include "state/bot_state.h"

namespace {

// What the view of the game keeps from one look to the next within a run.
struct ViewRecord {
    // Whether the last look found the board in view; a Start has just placed it there.
    bool gameInView = true;
    // Whether a layered window has shown over the board since the game last repainted:
    // play waits until the game has repainted without it.
    bool boardOverlaid = false;
    // Whether the game's own picture reads as the screen shows it, in which units, when
    // that was last tried, and how long until it is tried again.
    bool gamePictureReads = false;
    PictureUnits gamePictureUnits = PictureUnits::Own;
    std::int64_t gamePictureTriedMs = NotSinceStart;
    std::int64_t gamePictureRetryMs = 0;
};
ViewRecord View;

// How often the game's own picture is compared with the screen until it agrees: a game
// drawn by Direct3D may read as black. Each try reads the game's picture twice, which
// costs as much as a look under Wine, so the wait between tries doubles up to a minute.
constexpr std::int64_t GamePictureFirstRetryMs = 1000;
constexpr std::int64_t GamePictureLongestRetryMs = 60000;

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
        if (IsMissedCellColour(PlayableColours()[cell])) continue;
        if (own[cell] != SeenColours()[cell]) return false;
    }
    return true;
}

// Learns, while nothing stands in front of the board, whether the game's own picture can
// be read, and in which units: its device context then gives what the screen shows.
void LearnWhetherGamePictureReads() {
    if (View.gamePictureReads) return;
    const std::int64_t now = SteadyMilliseconds();
    if (View.gamePictureTriedMs != NotSinceStart &&
        now - View.gamePictureTriedMs < View.gamePictureRetryMs) {
        return;
    }
    View.gamePictureTriedMs = now;
    View.gamePictureRetryMs =
        std::clamp(2 * View.gamePictureRetryMs, GamePictureFirstRetryMs, GamePictureLongestRetryMs);
    for (const PictureUnits units : {PictureUnits::Own, PictureUnits::Real}) {
        if (!ScreenShowsGamePicture(units)) continue;
        View.gamePictureReads = true;
        View.gamePictureUnits = units;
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
    return View.gamePictureReads && !ScreenShowsGamePicture(View.gamePictureUnits);
}

// Whatever the screen showed while the game was out of view may linger until the game
// repaints; asking it to repaint now, and judging only pictures seen from here on, keeps
// a covering window's picture from being played.
void ComeBackIntoView() {
    RepaintWindow(Bot.gameWindow);
    RestartRest();
    View.gameInView = true;
    View.boardOverlaid = false;
}

// Notes what a look found.
GameView Noted(GameView view) {
    switch (view) {
        case GameView::OutOfView:
            View.gameInView = false;
            break;
        case GameView::Overlaid:
            // The game is left as it is: asked to repaint at every look while such a
            // window shows, it would redraw as often as the helper looks.
            View.boardOverlaid = true;
            break;
        case GameView::InView:
        case GameView::Gone:
            break;
    }
    return view;
}

// In view by its windows, with layered windows in front of the board judged by what the
// screen shows.
GameView LookAtBoard() {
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

}  // namespace

void ResetView() { View = {}; }

bool BoardOverlaid() { return View.boardOverlaid; }

GameView LookAtGame() {
    AreaCover cover = AreaCover::None;
    const GameView view = LookAtWindows(cover);
    if (view == GameView::InView && !View.gameInView) ComeBackIntoView();
    return Noted(view);
}

GameView ConfirmGameInView() {
    GameView view = LookAtBoard();
    // Once a layered window that showed over the board shows nothing, its picture may
    // linger until the game repaints (Wine, without a compositor): the game counts as out
    // of view until the next look has had it repaint.
    if (view == GameView::InView && View.boardOverlaid) view = GameView::OutOfView;
    if (view == GameView::InView) {
        ConfirmKinds();
    } else {
        ForgetUnconfirmedKinds();
    }
    return Noted(view);
}
