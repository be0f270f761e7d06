#include "game_log.h"

#include <cstdlib>
#include <optional>

namespace {

constexpr char MoveEvent[] = "\"event\":\"move\"";
constexpr char ValidMark[] = "\"valid\":true";
constexpr char TickField[] = "\"tick\":";
constexpr int DecimalBase = 10;

std::optional<std::uint64_t> Tick(const std::string& line) {
    const std::size_t at = line.find(TickField);
    if (at == std::string::npos) return std::nullopt;
    return std::strtoull(line.c_str() + at + sizeof TickField - 1, nullptr, DecimalBase);
}

}  // namespace

MoveCounts CountMoves(const std::vector<std::string>& lines, std::uint64_t fromTick,
                      std::uint64_t toTick) {
    MoveCounts counts;
    for (const std::string& line : lines) {
        if (line.find(MoveEvent) == std::string::npos) continue;
        const auto tick = Tick(line);
        if (!tick || *tick < fromTick || *tick >= toTick) continue;
        ++counts.all;
        if (line.find(ValidMark) != std::string::npos) ++counts.valid;
    }
    return counts;
}
