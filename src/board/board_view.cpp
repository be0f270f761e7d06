#include "board/board_view.h"

#include "app/bot_state.h"
#include "board/capture.h"
#include "desktop/desktop.h"

GameView LookAtGame() {
    const WindowHandle game = Bot.gameWindow;
    if (!WindowExists(game)) return GameView::Gone;
    if (IsWindowMinimised(game) || !IsWindowVisible(game)) return GameView::OutOfView;
    if (ReadWindowRect(game) != Bot.WindowRect) return GameView::OutOfView;
    // Any window in front of the board, a pop-up or the control window itself, hides
    // part of it.
    return IsAreaUncovered(game, BoardArea()) ? GameView::InView : GameView::OutOfView;
}
