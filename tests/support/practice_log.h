#pragma once
// Reads the practice game's log, one JSON object a line, just far enough for the tests,
// the benchmarks and the demo: which event a line logs, its whole-number fields and its
// tick. Platform-neutral and header-only.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace practice_log {

using Lines = std::vector<std::string>;

inline bool Has(const std::string& line, const std::string& fragment) {
    return line.find(fragment) != std::string::npos;
}

// Whether the line logs this event ("event":"name").
inline bool IsEvent(const std::string& line, const std::string& name) {
    return Has(line, "\"event\":\"" + name + "\"");
}

// The lines that log this event, in log order.
inline Lines Events(const Lines& lines, const std::string& name) {
    Lines found;
    for (const std::string& line : lines) {
        if (IsEvent(line, name)) found.push_back(line);
    }
    return found;
}

// How many lines hold the fragment.
inline int Count(const Lines& lines, const std::string& fragment) {
    int count = 0;
    for (const std::string& line : lines) count += Has(line, fragment) ? 1 : 0;
    return count;
}

// The last line holding the fragment; empty when none does.
inline std::string Last(const Lines& lines, const std::string& fragment) {
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (Has(*line, fragment)) return *line;
    }
    return {};
}

// The whole number after the first "key": on the line; none when there is no such field.
inline std::optional<long long> Number(const std::string& line, const std::string& key) {
    constexpr int DecimalBase = 10;
    const std::string start = "\"" + key + "\":";
    const std::size_t at = line.find(start);
    if (at == std::string::npos) return std::nullopt;
    const char* digits = line.c_str() + at + start.size();
    char* end = nullptr;
    const long long value = std::strtoll(digits, &end, DecimalBase);
    if (end == digits) return std::nullopt;
    return value;
}

// The game's clock when it logged the line, in milliseconds.
inline std::optional<std::uint64_t> Tick(const std::string& line) {
    const auto tick = Number(line, "tick");
    if (!tick || *tick < 0) return std::nullopt;
    return static_cast<std::uint64_t>(*tick);
}

}  // namespace practice_log
