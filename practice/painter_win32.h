#pragma once
// Draws the practice game into a device context: background, score panel, board or
// ready button. Every tile is a solid fill so a helper reads exact colours.

#include <windows.h>

#include <cstdint>

#include "layout.h"
#include "session.h"

namespace practice {

struct Fonts {
    HFONT large = nullptr;
    HFONT small = nullptr;
};

void PaintGame(HDC dc, const RECT& client, const Session& session, Frame frame, std::uint64_t nowMs,
               const Fonts& fonts);

}  // namespace practice
