#pragma once
// The hotkey dialog's field and its Win tick box, and the combination they stand for.
// The system's hotkey field has flags for Ctrl, Alt and Shift only, so the Windows key
// is kept in a tick box beside it.

#include <cstdint>

#include "desktop/desktop.h"

// The field's modifier flags, as the common controls define them (HOTKEYF_*).
inline constexpr std::uint8_t FieldShiftFlag = 0x01;
inline constexpr std::uint8_t FieldControlFlag = 0x02;
inline constexpr std::uint8_t FieldAltFlag = 0x04;

struct HotkeyField {
    // The field's word: the key in the low byte, its modifier flags in the high byte.
    std::uint16_t word = 0;
    bool winTicked = false;
    friend bool operator==(const HotkeyField&, const HotkeyField&) = default;
};

HotkeyField ToHotkeyField(KeyCombination combination);
KeyCombination FromHotkeyField(HotkeyField field);
