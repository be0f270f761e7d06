#include "app/tray/tray_tip.h"

#include <algorithm>

#include "app/hotkey/start_stop_hotkey.h"

namespace {

constexpr std::string_view TipSeparator = " · ";
constexpr std::string_view Ellipsis = "…";  // one UTF-16 unit
constexpr std::size_t EllipsisUnits = 1;

// The first bytes of UTF-8 characters of two, three and four bytes; a character of four
// lies beyond the basic plane and takes two UTF-16 units.
constexpr unsigned char FirstOfTwo = 0xC0;
constexpr unsigned char FirstOfThree = 0xE0;
constexpr unsigned char FirstOfFour = 0xF0;
constexpr unsigned char LastOfFour = 0xF7;
constexpr std::size_t UnitsOfFour = 2;

// The bytes of the UTF-8 character that begins here, and its UTF-16 units. A stray byte
// counts as one character, so that no text runs the count past its end; the tip is made
// from the panel's UTF-16 text, which has none, and its copy to the tray is bounded.
struct Utf8Character {
    std::size_t bytes;
    std::size_t units;
};

Utf8Character CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t bytes = 1;  // ASCII, or a stray byte
    if (lead >= FirstOfFour && lead <= LastOfFour) {
        bytes = 4;
    } else if (lead >= FirstOfThree && lead < FirstOfFour) {
        bytes = 3;
    } else if (lead >= FirstOfTwo && lead < FirstOfThree) {
        bytes = 2;
    }
    bytes = std::min(bytes, text.size() - at);
    return {bytes, bytes == 4 ? UnitsOfFour : 1};
}

// The bytes of the longest head of the text within the units, and the units of the whole.
struct Measure {
    std::size_t headBytes = 0;
    std::size_t totalUnits = 0;
};

Measure MeasureText(std::string_view text, std::size_t headUnits) {
    Measure measure;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character character = CharacterAt(text, at);
        measure.totalUnits += character.units;
        at += character.bytes;
        if (measure.totalUnits <= headUnits) measure.headBytes = at;
    }
    return measure;
}

}  // namespace

std::string FitToUtf16Units(std::string_view utf8, std::size_t limit) {
    if (limit == 0) return {};
    const Measure measure = MeasureText(utf8, limit - EllipsisUnits);
    if (measure.totalUnits <= limit) return std::string(utf8);
    std::string cut(utf8.substr(0, measure.headBytes));
    cut += Ellipsis;
    return cut;
}

std::string TrayTipText(std::string_view statusText, KeyCombination hotkey, bool registered) {
    std::string tip(statusText);
    if (!tip.empty()) tip += TipSeparator;
    tip += HotkeyLineText(hotkey, registered);
    return FitToUtf16Units(tip, TrayTipLimit);
}
