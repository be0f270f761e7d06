// The hotkey dialog's field and Win tick box: a combination shown in them is read back
// as it was, the Windows key included.

#include "app/hotkey/hotkey_field.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t F9 = 0x78;
constexpr std::uint32_t S = 0x53;

struct FieldCase {
    KeyCombination combination;
    HotkeyField field;
};

TEST(HotkeyFieldTest, ShowsAndReadsBackEveryModifier) {
    const FieldCase cases[] = {
        {{ControlModifier, F9}, {(FieldControlFlag << 8) | F9, false}},
        {{AltModifier | ShiftModifier, S}, {((FieldAltFlag | FieldShiftFlag) << 8) | S, false}},
        {{WinModifier, F9}, {F9, true}},
        {{ControlModifier | AltModifier | ShiftModifier | WinModifier, S},
         {((FieldControlFlag | FieldAltFlag | FieldShiftFlag) << 8) | S, true}},
        {{ControlModifier, 0}, {FieldControlFlag << 8, false}},
    };
    for (const FieldCase& one : cases) {
        SCOPED_TRACE(one.field.word);
        EXPECT_EQ(ToHotkeyField(one.combination), one.field);
        EXPECT_EQ(FromHotkeyField(one.field), one.combination);
    }
}

}  // namespace
