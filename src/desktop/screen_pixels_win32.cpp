#include <windows.h>

#include "desktop/desktop.h"

void ReadScreenPixels(DeviceContext dc, std::span<const std::int32_t> xs,
                      std::span<const std::int32_t> ys, std::span<ColourValue> colours) {
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i] = ReadScreenPixel(dc, xs[i], ys[i]);
    }
}
