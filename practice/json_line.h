#pragma once
// Builds one JSON object on one line, field by field, for the game's log.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board.h"

namespace practice {

class JsonLine {
  public:
    JsonLine& Add(const char* key, const std::string& text);
    JsonLine& Add(const char* key, const char* text);
    JsonLine& Add(const char* key, std::int64_t number);
    JsonLine& Add(const char* key, std::uint64_t number);
    JsonLine& Add(const char* key, int number) { return Add(key, std::int64_t{number}); }
    JsonLine& Add(const char* key, unsigned number) { return Add(key, std::uint64_t{number}); }
    JsonLine& Add(const char* key, bool flag);
    JsonLine& Add(const char* key, Cell cell);                 // [row, column]
    JsonLine& Add(const char* key, std::optional<Cell> cell);  // null when none
    JsonLine& Add(const char* key, const std::vector<Cell>& cells);
    JsonLine& Add(const char* key, std::optional<std::uint64_t> number);  // null when none
    JsonLine& Add(const char* key, const std::vector<std::string>& texts);
    JsonLine& Add(const char* key, const std::vector<std::uint32_t>& numbers);
    // The object's text without a line end.
    std::string Text() const { return body_ + "}"; }

  private:
    void Key(const char* key);
    std::string body_ = "{";
};

std::string JsonQuoted(const std::string& text);

}  // namespace practice
