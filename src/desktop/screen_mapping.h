#pragma once
// Maps points given in a window's own units to real screen pixels. A display scale
// stretches a window that declares no DPI awareness: its rectangle, as the window and
// a DPI-unaware caller see it, covers more real pixels on the screen, while a screen
// pixel read takes its numbers as real pixels. Platform-neutral arithmetic only.

#include <cstdint>

#include "desktop/desktop.h"

class ScreenMapping {
  public:
    // The identity: every point reads where it is.
    ScreenMapping() = default;
    // From the same window's rectangle in its own units and in real pixels. The
    // identity on an axis where either rectangle is empty.
    ScreenMapping(const WindowRect& own, const WindowRect& real);

    // The real pixel at the centre of the block the point is stretched to.
    std::int32_t MapX(std::int32_t x) const { return x_.Map(x); }
    std::int32_t MapY(std::int32_t y) const { return y_.Map(y); }
    bool IsIdentity() const { return x_.IsIdentity() && y_.IsIdentity(); }

  private:
    // One axis: own origin + d is shown from real origin + d * realSpan / ownSpan on.
    struct Axis {
        std::int32_t ownOrigin = 0;
        std::int32_t realOrigin = 0;
        std::int32_t ownSpan = 1;
        std::int32_t realSpan = 1;
        std::int32_t Map(std::int32_t value) const;
        bool IsIdentity() const { return ownOrigin == realOrigin && ownSpan == realSpan; }
    };
    static Axis MakeAxis(std::int32_t ownLow, std::int32_t ownHigh, std::int32_t realLow,
                         std::int32_t realHigh);

    Axis x_;
    Axis y_;
};
