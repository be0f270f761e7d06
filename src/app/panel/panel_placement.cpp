#include "app/panel/panel_placement.h"

#include <algorithm>

#include "state/bot_state.h"

namespace {

std::int32_t Width(const WindowRect& r) { return r.right - r.left; }
std::int32_t Height(const WindowRect& r) { return r.bottom - r.top; }

bool Overlap(const WindowRect& a, const WindowRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const WindowRect& inner, const WindowRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

WindowRect At(const WindowRect& panel, std::int32_t left, std::int32_t top) {
    return {left, top, left + Width(panel), top + Height(panel)};
}

// The coordinate nearest to `wanted` that keeps a span of `size` within [low, high).
std::int32_t Within(std::int32_t wanted, std::int32_t size, std::int32_t low, std::int32_t high) {
    return std::max(low, std::min(wanted, high - size));
}

}  // namespace

WindowRect PlacePanelBesideGame(const WindowRect& panel, const WindowRect& game,
                                const WindowRect& screen) {
    if (!Overlap(panel, game)) return panel;
    const WindowRect right =
        At(panel, game.right, Within(game.top, Height(panel), screen.top, screen.bottom));
    if (Inside(right, screen)) return right;
    const WindowRect below =
        At(panel, Within(game.left, Width(panel), screen.left, screen.right), game.bottom);
    if (Inside(below, screen)) return below;
    return At(panel, screen.right - Width(panel), screen.bottom - Height(panel));
}

void KeepPanelBesideGame() {
    // All three in the helper's units: the game's own may be real pixels at a display
    // scale, when it declares DPI awareness.
    const WindowRect panel = ReadControlWindowRect();
    const std::optional<WindowRect> game = ReadWindowRectInHelperUnits(Bot.gameWindow);
    if (!game) return;  // gone: the first look ends play
    // On the game's monitor: one left of or above the main one has negative coordinates.
    const WindowRect placed = PlacePanelBesideGame(panel, *game, ReadWorkAreaAround(*game));
    if (placed != panel) MoveControlWindow(placed.left, placed.top);
}
