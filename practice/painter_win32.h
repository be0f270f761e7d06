#pragma once
// Draws the practice game into a device context whose bitmap is a DIB section: background,
// score panel and ready button through GDI, the board by copying the pixels of its
// picture straight into the bitmap's memory, and the floaters over it through GDI again.

#include <windows.h>

#include <cstdint>

#include "layout.h"
#include "picture.h"
#include "session.h"

namespace practice {

struct Fonts {
    HFONT large = nullptr;
    HFONT small = nullptr;
    HFONT floater = nullptr;  // bold, drawn without smoothing so it shows only its colours
};

// The memory of a top-down 32-bit DIB section, one 0x00RRGGBB value per pixel.
struct DibPixels {
    std::uint32_t* bits = nullptr;
    int width = 0;
    int height = 0;
};

// canvas is scratch space for the board's picture, kept by the caller from frame to frame.
void PaintGame(HDC dc, const DibPixels& pixels, Canvas& canvas, const Session& session, Frame frame,
               std::uint64_t nowMs, const Fonts& fonts);

}  // namespace practice
