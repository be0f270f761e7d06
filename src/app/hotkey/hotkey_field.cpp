#include "app/hotkey/hotkey_field.h"

namespace {

constexpr unsigned FlagsShift = 8;
constexpr std::uint16_t ByteMask = 0xFF;

struct FieldModifier {
    std::uint8_t flag;
    std::uint32_t modifier;
};
constexpr FieldModifier FieldModifiers[] = {
    {FieldControlFlag, ControlModifier},
    {FieldAltFlag, AltModifier},
    {FieldShiftFlag, ShiftModifier},
};

}  // namespace

HotkeyField ToHotkeyField(KeyCombination combination) {
    unsigned flags = 0;
    for (const FieldModifier& pair : FieldModifiers) {
        if ((combination.modifiers & pair.modifier) != 0) flags |= pair.flag;
    }
    return {static_cast<std::uint16_t>((flags << FlagsShift) | (combination.key & ByteMask)),
            (combination.modifiers & WinModifier) != 0};
}

KeyCombination FromHotkeyField(HotkeyField field) {
    const unsigned flags = static_cast<unsigned>(field.word >> FlagsShift) & ByteMask;
    KeyCombination combination{field.winTicked ? WinModifier : 0u,
                               static_cast<std::uint32_t>(field.word & ByteMask)};
    for (const FieldModifier& pair : FieldModifiers) {
        if ((flags & pair.flag) != 0) combination.modifiers |= pair.modifier;
    }
    return combination;
}
