#include "json_line.h"

#include <cstdio>

namespace practice {

std::string JsonQuoted(const std::string& text) {
    constexpr unsigned char kFirstPrintable = 0x20;
    constexpr size_t kEscapeSize = 8;
    std::string out = "\"";
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < kFirstPrintable) {
            char escaped[kEscapeSize];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += ch;  // UTF-8 passes through
        }
    }
    return out + "\"";
}

void JsonLine::Key(const char* key) {
    if (body_.size() > 1) body_ += ',';
    body_ += JsonQuoted(key) + ':';
}

JsonLine& JsonLine::Add(const char* key, const std::string& text) {
    Key(key);
    body_ += JsonQuoted(text);
    return *this;
}

JsonLine& JsonLine::Add(const char* key, const char* text) { return Add(key, std::string(text)); }

JsonLine& JsonLine::Add(const char* key, std::int64_t number) {
    Key(key);
    body_ += std::to_string(number);
    return *this;
}

JsonLine& JsonLine::Add(const char* key, std::uint64_t number) {
    Key(key);
    body_ += std::to_string(number);
    return *this;
}

JsonLine& JsonLine::Add(const char* key, bool flag) {
    Key(key);
    body_ += flag ? "true" : "false";
    return *this;
}

JsonLine& JsonLine::Add(const char* key, Cell cell) {
    Key(key);
    body_ += '[' + std::to_string(cell.row) + ',' + std::to_string(cell.column) + ']';
    return *this;
}

JsonLine& JsonLine::Add(const char* key, std::optional<Cell> cell) {
    if (cell) return Add(key, *cell);
    Key(key);
    body_ += "null";
    return *this;
}

JsonLine& JsonLine::Add(const char* key, const std::vector<Cell>& cells) {
    Key(key);
    body_ += '[';
    for (size_t i = 0; i < cells.size(); ++i) {
        if (i) body_ += ',';
        body_ += '[' + std::to_string(cells[i].row) + ',' + std::to_string(cells[i].column) + ']';
    }
    body_ += ']';
    return *this;
}

JsonLine& JsonLine::Add(const char* key, std::optional<std::uint64_t> number) {
    if (number) return Add(key, *number);
    Key(key);
    body_ += "null";
    return *this;
}

JsonLine& JsonLine::Add(const char* key, const std::vector<std::string>& texts) {
    Key(key);
    body_ += '[';
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i) body_ += ',';
        body_ += JsonQuoted(texts[i]);
    }
    body_ += ']';
    return *this;
}

JsonLine& JsonLine::Add(const char* key, const std::vector<std::uint32_t>& numbers) {
    Key(key);
    body_ += '[';
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (i) body_ += ',';
        body_ += std::to_string(numbers[i]);
    }
    body_ += ']';
    return *this;
}

}  // namespace practice
