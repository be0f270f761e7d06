// Measures how the screen shows the game window. The helper declares no DPI awareness;
// a screen DC answers in real pixels at the numbers it is given, and a display scale
// stretches a game that declares no awareness either, so the game's points must be
// mapped before they are read. The game's rectangle read once in its own units and once
// in real pixels gives that mapping: the identity at 100 % and for a game that declares
// awareness itself, which is not stretched.

#include "desktop/window_scale_win32.h"

#include <windows.h>

#include <mutex>
#include <optional>

#include "desktop/desktop.h"
#include "desktop/dpi_awareness_win32.h"

namespace {

std::optional<WindowRect> OuterRect(HWND window) {
    RECT rect{};
    if (!GetWindowRect(window, &rect)) return std::nullopt;
    return WindowRect{rect.left, rect.top, rect.right, rect.bottom};
}

// The window's rectangle in the units the awareness gives; none when the thread could
// not take it on or the window has gone.
std::optional<WindowRect> OuterRectAs(const ThreadDpiAwareness& awareness, HWND window) {
    if (!awareness.Active()) return std::nullopt;
    return OuterRect(window);
}

std::mutex mappingLock;
ScreenMapping mapping;

}  // namespace

void MeasureWindowScale(WindowHandle window) {
    const HWND game = reinterpret_cast<HWND>(window);
    const std::optional<WindowRect> own = OuterRectAs(ThreadDpiAwareness::OfWindow(game), game);
    const std::optional<WindowRect> real = OuterRectAs(ThreadDpiAwareness::RealPixels(), game);
    // Without both rectangles nothing is known about a stretch: read as at 100 %.
    const ScreenMapping measured = (own && real) ? ScreenMapping(*own, *real) : ScreenMapping();
    std::lock_guard lock(mappingLock);
    mapping = measured;
}

ScreenMapping CurrentScreenMapping() {
    std::lock_guard lock(mappingLock);
    return mapping;
}
