#include "app/hotkey/hotkey_names.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/settings/plain_text.h"

namespace {

struct ModifierName {
    std::uint32_t bit;
    std::string_view name;
};
constexpr std::array<ModifierName, 4> Modifiers{{
    {ControlModifier, "Ctrl"},
    {AltModifier, "Alt"},
    {ShiftModifier, "Shift"},
    {WinModifier, "Win"},
}};

// Windows' virtual-key codes of the keys with a name of their own.
constexpr std::uint32_t FirstDigitKey = 0x30;
constexpr std::uint32_t FirstLetterKey = 0x41;
constexpr std::uint32_t FirstNumpadKey = 0x60;
constexpr std::uint32_t FirstFunctionKey = 0x70;
constexpr std::uint32_t FunctionKeys = 24;
constexpr std::array<std::pair<std::uint32_t, std::string_view>, 16> NamedKeys{{
    {0x08, "Backspace"},
    {0x09, "Tab"},
    {0x0D, "Enter"},
    {0x13, "Pause"},
    {0x1B, "Esc"},
    {0x20, "Space"},
    {0x21, "PageUp"},
    {0x22, "PageDown"},
    {0x23, "End"},
    {0x24, "Home"},
    {0x25, "Left"},
    {0x26, "Up"},
    {0x27, "Right"},
    {0x28, "Down"},
    {0x2D, "Insert"},
    {0x2E, "Delete"},
}};
// Any other key is written by its code, as "#186".
constexpr std::string_view CodePrefix = "#";
constexpr std::uint32_t HighestKeyCode = 0xFE;

// Shift, Ctrl and Alt, both sides, and the Windows keys are modifiers, not keys.
bool IsModifierKey(std::uint32_t key) {
    return (key >= 0x10 && key <= 0x12) || key == 0x5B || key == 0x5C ||
           (key >= 0xA0 && key <= 0xA5);
}

// Appended rather than "prefix" + number: GCC 12 warns of a false overlap (-Wrestrict)
// in the string operator+ that takes a literal on the left.
std::string Numbered(std::string_view prefix, std::uint32_t number) {
    std::string name(prefix);
    name += std::to_string(number);
    return name;
}

std::string KeyName(std::uint32_t key) {
    if (key >= FirstFunctionKey && key < FirstFunctionKey + FunctionKeys) {
        return Numbered("F", key - FirstFunctionKey + 1);
    }
    if (key >= FirstDigitKey && key < FirstDigitKey + 10) {
        return std::string(1, static_cast<char>('0' + key - FirstDigitKey));
    }
    if (key >= FirstLetterKey && key < FirstLetterKey + 26) {
        return std::string(1, static_cast<char>('A' + key - FirstLetterKey));
    }
    if (key >= FirstNumpadKey && key < FirstNumpadKey + 10) {
        return Numbered("Num", key - FirstNumpadKey);
    }
    for (const auto& [code, name] : NamedKeys) {
        if (code == key) return std::string(name);
    }
    return Numbered(CodePrefix, key);
}

std::optional<std::uint32_t> ParseKey(std::string_view name) {
    for (std::uint32_t key = 1; key <= HighestKeyCode; ++key) {
        if (!IsModifierKey(key) && SameLetters(name, KeyName(key))) return key;
    }
    return std::nullopt;
}

}  // namespace

bool HasModifier(KeyCombination combination) {
    return (combination.modifiers & (ControlModifier | AltModifier | WinModifier)) != 0;
}

std::string HotkeyName(KeyCombination combination) {
    std::string name;
    for (const ModifierName& modifier : Modifiers) {
        if ((combination.modifiers & modifier.bit) != 0) {
            name += modifier.name;
            name += '+';
        }
    }
    return name + KeyName(combination.key);
}

std::optional<KeyCombination> ParseHotkey(std::string_view name) {
    KeyCombination combination;
    // Every part before the last '+' is a modifier, each at most once.
    for (std::size_t plus = name.find('+'); plus != std::string_view::npos; plus = name.find('+')) {
        const std::string_view part = TrimmedText(name.substr(0, plus));
        const auto modifier = std::ranges::find_if(
            Modifiers, [&](const ModifierName& known) { return SameLetters(part, known.name); });
        if (modifier == Modifiers.end() || (combination.modifiers & modifier->bit) != 0) {
            return std::nullopt;
        }
        combination.modifiers |= modifier->bit;
        name.remove_prefix(plus + 1);
    }
    const std::optional<std::uint32_t> key = ParseKey(TrimmedText(name));
    if (!key) return std::nullopt;
    combination.key = *key;
    return combination;
}
