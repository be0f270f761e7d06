#include "app/settings/settings_text.h"

#include <cstdint>
#include <vector>

namespace {

constexpr std::string_view LittleEndianMark = "\xFF\xFE";
constexpr std::string_view BigEndianMark = "\xFE\xFF";
constexpr std::uint32_t HighSurrogateFirst = 0xD800;
constexpr std::uint32_t LowSurrogateFirst = 0xDC00;
constexpr std::uint32_t SurrogateLast = 0xDFFF;
constexpr std::uint32_t SurrogateBits = 10;
constexpr std::uint32_t SurrogateMask = 0x3FF;
constexpr std::uint32_t FirstSupplementary = 0x10000;
constexpr std::uint32_t LastCodePoint = 0x10FFFF;

std::uint32_t Byte(char c) { return static_cast<unsigned char>(c); }

// The file's UTF-16 units after its mark; none for an odd byte at the end.
std::optional<std::vector<std::uint32_t>> Units(std::string_view bytes, bool bigEndian) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint32_t> units;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const std::uint32_t first = Byte(bytes[i]);
        const std::uint32_t second = Byte(bytes[i + 1]);
        units.push_back(bigEndian ? (first << 8U) | second : (second << 8U) | first);
    }
    return units;
}

void AppendUtf8(std::uint32_t codePoint, std::string& out) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6U));
        out += static_cast<char>(0x80 | (codePoint & 0x3FU));
    } else if (codePoint < FirstSupplementary) {
        out += static_cast<char>(0xE0 | (codePoint >> 12U));
        out += static_cast<char>(0x80 | ((codePoint >> 6U) & 0x3FU));
        out += static_cast<char>(0x80 | (codePoint & 0x3FU));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18U));
        out += static_cast<char>(0x80 | ((codePoint >> 12U) & 0x3FU));
        out += static_cast<char>(0x80 | ((codePoint >> 6U) & 0x3FU));
        out += static_cast<char>(0x80 | (codePoint & 0x3FU));
    }
}

// UTF-8 from UTF-16 units; none for half of a surrogate pair.
std::optional<std::string> Utf8(const std::vector<std::uint32_t>& units) {
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::uint32_t codePoint = units[i];
        if (codePoint >= HighSurrogateFirst && codePoint <= SurrogateLast) {
            const bool pair = codePoint < LowSurrogateFirst && i + 1 < units.size() &&
                              units[i + 1] >= LowSurrogateFirst && units[i + 1] <= SurrogateLast;
            if (!pair) return std::nullopt;
            codePoint = FirstSupplementary + ((codePoint & SurrogateMask) << SurrogateBits) +
                        (units[++i] & SurrogateMask);
        }
        AppendUtf8(codePoint, out);
    }
    return out;
}

// The code points of UTF-8 text; none for bytes that are not UTF-8.
std::optional<std::vector<std::uint32_t>> CodePoints(std::string_view text) {
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const std::uint32_t lead = Byte(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || i + length > text.size()) {
            return std::nullopt;
        }
        std::uint32_t point = length == 1 ? lead : lead & (0x7FU >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const std::uint32_t next = Byte(text[i + k]);
            if ((next & 0xC0U) != 0x80) return std::nullopt;
            point = (point << 6U) | (next & 0x3FU);
        }
        if (point > LastCodePoint || (point >= HighSurrogateFirst && point <= SurrogateLast)) {
            return std::nullopt;
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

void AppendUnit(std::uint32_t unit, bool bigEndian, std::string& out) {
    const char high = static_cast<char>(unit >> 8U);
    const char low = static_cast<char>(unit & 0xFFU);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
}

}  // namespace

std::optional<SettingsText> DecodeSettingsFile(std::string_view bytes) {
    const bool little = bytes.starts_with(LittleEndianMark);
    const bool big = bytes.starts_with(BigEndianMark);
    if (!little && !big) return SettingsText{std::string(bytes), SettingsEncoding::Bytes};
    const auto units = Units(bytes.substr(LittleEndianMark.size()), big);
    if (!units) return std::nullopt;
    auto text = Utf8(*units);
    if (!text) return std::nullopt;
    return SettingsText{std::move(*text), big ? SettingsEncoding::Utf16BigEndian
                                              : SettingsEncoding::Utf16LittleEndian};
}

std::optional<std::string> EncodeSettingsFile(const SettingsText& text) {
    if (text.encoding == SettingsEncoding::Bytes) return text.text;
    const auto points = CodePoints(text.text);
    if (!points) return std::nullopt;
    const bool big = text.encoding == SettingsEncoding::Utf16BigEndian;
    std::string out(big ? BigEndianMark : LittleEndianMark);
    for (const std::uint32_t point : *points) {
        if (point < FirstSupplementary) {
            AppendUnit(point, big, out);
            continue;
        }
        const std::uint32_t above = point - FirstSupplementary;
        AppendUnit(HighSurrogateFirst + (above >> SurrogateBits), big, out);
        AppendUnit(LowSurrogateFirst + (above & SurrogateMask), big, out);
    }
    return out;
}
