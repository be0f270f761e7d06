#include "board/board_view.h"

#include "app/bot_state.h"
#include "board/capture.h"
#include "desktop/desktop.h"

namespace {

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

}  // namespace

GameView LookAtGame() {
    AreaCover cover = AreaCover::None;
    return LookAtWindows(cover);
}

GameView ConfirmGameInView() {
    AreaCover cover = AreaCover::None;
    const GameView view = LookAtWindows(cover);
    if (view != GameView::InView || cover != AreaCover::Layered) return view;
    // Overlays of graphics drivers, launchers and recorders are layered windows over the
    // whole screen that show nothing most of the time, by a colour key or by per-pixel
    // alpha that their attributes do not tell. The screen does: where such a window is
    // clear, every point reads what the game shows beneath it.
    const BoardReadPoints points = MeasuredBoardReadPoints();
    return LayeredWindowsLeaveUnchanged(Bot.screenDc, points.xs, points.ys) ? GameView::InView
                                                                            : GameView::OutOfView;
}
