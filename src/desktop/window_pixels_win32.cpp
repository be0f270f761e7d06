// Reads a window's own picture from its device context, for telling whether what the
// screen shows over the game is the game.

#include <windows.h>

#include <algorithm>
#include <cstdint>

#include "desktop/desktop.h"
#include "desktop/dpi_awareness_win32.h"
#include "desktop/gdi_owners_win32.h"

bool ReadWindowPixels(WindowHandle window, std::span<const std::int32_t> xs,
                      std::span<const std::int32_t> ys, std::span<ColourValue> colours) {
    if (colours.empty()) return true;
    const HWND source = reinterpret_cast<HWND>(window);
    RECT outer{};
    {
        // The points are in the window's own units, and so is its device context.
        const ThreadDpiAwareness ownUnits = ThreadDpiAwareness::OfWindow(source);
        if (!GetWindowRect(source, &outer)) return false;
    }
    // One copy of the rectangle around the points, in the window's coordinates.
    const auto [left, right] = std::ranges::minmax(xs);
    const auto [top, bottom] = std::ranges::minmax(ys);
    const LONG width = right - left + 1;
    const LONG height = bottom - top + 1;
    const WindowDc windowDc(source);
    if (windowDc.Get() == nullptr) return false;
    const MemoryDc memory(windowDc.Get());
    if (memory.Get() == nullptr) return false;
    const DibSection copy(memory.Get(), width, height);
    if (copy.Pixels() == nullptr) return false;
    const SelectScope selection(memory.Get(), copy.Get());
    if (!selection.Selected() || !BitBlt(memory.Get(), 0, 0, width, height, windowDc.Get(),
                                         left - outer.left, top - outer.top, SRCCOPY)) {
        return false;
    }
    GdiFlush();  // the blit may still be batched; the bits are read directly
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const auto row = static_cast<std::size_t>(ys[i] - top);
        const auto column = static_cast<std::size_t>(xs[i] - left);
        colours[i] =
            ColourFromDibPixel(copy.Pixels()[row * static_cast<std::size_t>(width) + column]);
    }
    return true;
}
