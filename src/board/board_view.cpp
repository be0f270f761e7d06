#include "board/board_view.h"

#include "app/bot_state.h"
#include "board/capture.h"
#include "desktop/desktop.h"

namespace {

// True when the top-level window under every cell's sample point is the game: any other
// window in front of a cell, a pop-up or the control window itself, hides that cell.
bool ShowsEveryCell(WindowHandle game) {
    for (std::int32_t cell = 0; cell < CellCount; ++cell) {
        const std::int32_t x = SampleOriginX() + CellPitch * (cell % BoardSide);
        const std::int32_t y = SampleOriginY() + CellPitch * (cell / BoardSide);
        if (TopLevelWindowAt(x, y) != game) return false;
    }
    return true;
}

}  // namespace

GameView LookAtGame() {
    const WindowHandle game = Bot.gameWindow;
    if (!WindowExists(game)) return GameView::Gone;
    if (IsWindowMinimised(game) || !IsWindowVisible(game)) return GameView::OutOfView;
    if (ReadWindowRect(game) != Bot.WindowRect) return GameView::OutOfView;
    return ShowsEveryCell(game) ? GameView::InView : GameView::OutOfView;
}
