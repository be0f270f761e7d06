#include "state/text_values.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {
constexpr double RealTolerance = 1e-7;

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

int TextToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    constexpr long long Limit = std::numeric_limits<int>::max();
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        // Saturate rather than overflow on absurdly long digit runs.
        if (value <= Limit) value = value * 10 + (text[i] - '0');
    }
    if (value > Limit) value = Limit;
    return static_cast<int>(negative ? -value : value);
}

double TextToReal(std::string_view text) {
    // strtod needs a terminated string and would also accept hex, inf and nan; copy
    // just the leading decimal part so only the plain decimal form is read.
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            i = j;
            while (i < text.size() && IsDigit(text[i])) ++i;
        }
    }
    const std::string number(text.substr(start, i - start));
    return std::strtod(number.c_str(), nullptr);
}

TextList SplitText(std::string_view text) {
    TextList pieces;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            break;
        }
        pieces.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return pieces;
}

bool RealsEqual(double a, double b) { return std::fabs(a - b) <= RealTolerance; }
