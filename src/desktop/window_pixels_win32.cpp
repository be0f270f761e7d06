// Reads a window's own picture from its device context, for telling whether what the
// screen shows over the game is the game.

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "desktop/desktop.h"
#include "desktop/dpi_awareness_win32.h"
#include "desktop/gdi_owners_win32.h"
#include "desktop/window_scale_win32.h"

namespace {

// The window's outer rectangle counted in the units.
bool OuterRectIn(HWND window, PictureUnits units, RECT& outer) {
    const ThreadDpiAwareness counting = units == PictureUnits::Own
                                            ? ThreadDpiAwareness::OfWindow(window)
                                            : ThreadDpiAwareness::RealPixels();
    return GetWindowRect(window, &outer) != FALSE;
}

}  // namespace

bool ReadWindowPixels(WindowHandle window, PictureUnits units, std::span<const std::int32_t> xs,
                      std::span<const std::int32_t> ys, std::span<ColourValue> colours) {
    if (colours.empty()) return true;
    const HWND source = reinterpret_cast<HWND>(window);
    RECT outer{};
    if (!OuterRectIn(source, units, outer)) return false;
    // Real pixels are where the screen reads find the points.
    std::vector<std::int32_t> mappedXs(xs.begin(), xs.end());
    std::vector<std::int32_t> mappedYs(ys.begin(), ys.end());
    if (units == PictureUnits::Real) {
        const ScreenMapping mapping = CurrentScreenMapping();
        for (std::int32_t& x : mappedXs) x = mapping.MapX(x);
        for (std::int32_t& y : mappedYs) y = mapping.MapY(y);
    }
    xs = mappedXs;
    ys = mappedYs;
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
