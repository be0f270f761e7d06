#include "board/tile_reach.h"

namespace {

struct Step {
    std::int32_t dx;
    std::int32_t dy;
};
constexpr std::array<Step, ReachDirections> Steps = {{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};

}  // namespace

void AddReachProbes(std::int32_t x, std::int32_t y, std::vector<std::int32_t>& xs,
                    std::vector<std::int32_t>& ys) {
    for (const Step& step : Steps) {
        for (std::int32_t distance = 1; distance <= MaxReach; ++distance) {
            xs.push_back(x + step.dx * distance);
            ys.push_back(y + step.dy * distance);
        }
    }
}

TileReach ReachFromProbes(ColourValue centre, std::span<const ColourValue> probes) {
    TileReach reach{};
    for (std::size_t direction = 0; direction < ReachDirections; ++direction) {
        const auto line = probes.subspan(direction * MaxReach, MaxReach);
        std::uint8_t length = 0;
        while (length < MaxReach && line[length] == centre) ++length;
        reach[direction] = length;
    }
    return reach;
}
