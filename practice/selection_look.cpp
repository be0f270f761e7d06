#include "selection_look.h"

#include "idle_maths.h"
#include "palette.h"

namespace practice {
namespace {

constexpr int kFrameWidth = 2;
constexpr std::uint32_t kFrameColour = Colour(0x5C, 0xFF, 0xB4);
// Half way to white at the pulse's height: plainly lit, yet never white.
constexpr double kPulseWhiteness = 0.5;
constexpr int kMarkerReach = 3;
constexpr std::uint32_t kMarkerColour = Colour(0xC8, 0x3C, 0xFF);

Rect Widened(const Rect& r, int by) {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// The rectangles cut to the board and kept away from every sample point.
std::vector<ColourRect> OnBoard(const std::vector<Rect>& rects, Frame frame, std::uint32_t colour) {
    const Rect board = BoardRect(frame);
    std::vector<ColourRect> shown;
    for (const Rect& rect : rects) {
        const Rect inside = Intersection(rect, board);
        if (!inside.Empty()) shown.push_back({inside, colour});
    }
    return KeptOut(shown, frame);
}

}  // namespace

std::vector<ColourRect> SelectionFrame(Cell cell, Frame frame, const TileLook& look) {
    const Rect around = Widened(TileRect(cell, frame, look), kFrameWidth);
    return OnBoard(Ring(around, kFrameWidth), frame, kFrameColour);
}

Tint SelectionPulseTint(std::uint64_t sinceSelectedMs) {
    if (sinceSelectedMs < kSelectionPulseDelayMs) return {};
    const std::uint64_t pulseMs = sinceSelectedMs - kSelectionPulseDelayMs;
    return {kPulseWhiteness * Triangle(pulseMs, kSelectionPulsePeriodMs), 0, 0, 0};
}

std::vector<ColourRect> SelectionMarker(Cell cell, Frame frame, const TileLook& look) {
    return OnBoard({Widened(TileRect(cell, frame, look), kMarkerReach)}, frame, kMarkerColour);
}

}  // namespace practice
