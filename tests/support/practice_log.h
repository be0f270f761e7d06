#pragma once
// Reads the practice game's log, one JSON object a line, just far enough for the tests,
// the benchmarks and the demo: which event a line logs, its whole-number, text and array
// fields, its tick, and the marks of valid moves, refused swaps, presses and boards at
// rest. The game writes each event's fields in a fixed order and without spaces, which
// the fragments here rely on. Platform-neutral and header-only.

#include <algorithm>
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

// Whether the line's field "key" is true.
inline bool Flag(const std::string& line, const std::string& key) {
    return Has(line, "\"" + key + "\":true");
}

// A move line that logs a valid move.
inline bool IsValidMove(const std::string& line) {
    return IsEvent(line, "move") && Flag(line, "valid");
}

// The board at rest once a move's animation, cascades and reshuffle included, has ended.
inline bool IsRestAfterMove(const std::string& line) {
    return Has(line, "\"event\":\"rest\",\"after\":\"move\"");
}

// A swap that would have made a line but moved a locked tile: the game shook the pair and
// kept its board. It is no move, valid or invalid.
inline bool IsRefusedSwap(const std::string& line) { return IsEvent(line, "refused"); }

// The board at rest again once a refused swap's shake has ended.
inline bool IsRestAfterRefusal(const std::string& line) {
    return Has(line, "\"event\":\"rest\",\"after\":\"refused\"");
}

// A press of the left button (a mouse line; the helper's half of a click).
inline bool IsPress(const std::string& line) { return Has(line, "\"msg\":\"WM_LBUTTONDOWN\""); }

// A press the game threw away because its board was moving.
inline bool IsIgnoredWhileAnimating(const std::string& line) {
    return Has(line, "\"event\":\"ignored\",\"reason\":\"animating\"");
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

// The first line that logs this event; empty when none does.
inline std::string FirstEvent(const Lines& lines, const std::string& name) {
    for (const std::string& line : lines) {
        if (IsEvent(line, name)) return line;
    }
    return {};
}

// The last line that logs this event; empty when none does.
inline std::string LastEvent(const Lines& lines, const std::string& name) {
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (IsEvent(*line, name)) return *line;
    }
    return {};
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

// The text of the first string field "key":"..." on the line; empty when there is none.
inline std::string Text(const std::string& line, const std::string& key) {
    const std::string start = "\"" + key + "\":\"";
    const std::size_t at = line.find(start);
    if (at == std::string::npos) return {};
    const std::size_t from = at + start.size();
    return line.substr(from, line.find('"', from) - from);
}

// The items of the first array field "key":[...] on the line, quotes taken off: board
// rows, idle kinds, or numbers as text. Empty when there is no such field. Enough for the
// game's arrays, whose items hold neither commas nor brackets.
inline Lines Items(const std::string& line, const std::string& key) {
    const std::string start = "\"" + key + "\":[";
    std::size_t at = line.find(start);
    if (at == std::string::npos) return {};
    at += start.size();
    const std::size_t end = line.find(']', at);
    if (end == std::string::npos) return {};
    Lines items;
    while (at < end) {
        const std::size_t comma = std::min(line.find(',', at), end);
        std::string item = line.substr(at, comma - at);
        if (item.size() >= 2 && item.front() == '"' && item.back() == '"') {
            item = item.substr(1, item.size() - 2);
        }
        items.push_back(item);
        at = comma + 1;
    }
    return items;
}

// The items of the first array field "key":[...] of whole numbers on the line ("palette");
// empty when there is no such field.
inline std::vector<long long> Numbers(const std::string& line, const std::string& key) {
    constexpr int DecimalBase = 10;
    std::vector<long long> numbers;
    for (const std::string& item : Items(line, key)) {
        numbers.push_back(std::strtoll(item.c_str(), nullptr, DecimalBase));
    }
    return numbers;
}

// The game's clock when it logged the line, in milliseconds.
inline std::optional<std::uint64_t> Tick(const std::string& line) {
    const auto tick = Number(line, "tick");
    if (!tick || *tick < 0) return std::nullopt;
    return static_cast<std::uint64_t>(*tick);
}

}  // namespace practice_log
