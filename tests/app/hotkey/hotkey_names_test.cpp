#include "app/hotkey/hotkey_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::uint32_t F8 = 0x77;

struct NamedCombination {
    KeyCombination combination;
    const char* name;
};

// GoogleTest names a failed case's parameter by this.
void PrintTo(const NamedCombination& value, std::ostream* out) { *out << value.name; }

class HotkeyNameTest : public ::testing::TestWithParam<NamedCombination> {};

TEST_P(HotkeyNameTest, IsWrittenAndReadBackTheSame) {
    EXPECT_EQ(HotkeyName(GetParam().combination), GetParam().name);
    const std::optional<KeyCombination> read = ParseHotkey(GetParam().name);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, GetParam().combination);
}

INSTANTIATE_TEST_SUITE_P(
    Combinations, HotkeyNameTest,
    ::testing::Values(
        NamedCombination{DefaultHotkey, "Ctrl+F8"},
        NamedCombination{{AltModifier | ControlModifier | ShiftModifier | WinModifier, 0x41},
                         "Ctrl+Alt+Shift+Win+A"},
        NamedCombination{{AltModifier, 0x65}, "Alt+Num5"},
        NamedCombination{{ControlModifier, 0x87}, "Ctrl+F24"},
        NamedCombination{{ControlModifier, 0x30}, "Ctrl+0"},
        NamedCombination{{ShiftModifier | ControlModifier, 0x21}, "Ctrl+Shift+PageUp"},
        // A key without a name of its own, by its code: the US layout's ';'.
        NamedCombination{{WinModifier, 0xBA}, "Win+#186"}));

TEST(HotkeyParseTest, ReadsWhatPeopleTypeAndRefusesWhatNamesNoKey) {
    EXPECT_EQ(ParseHotkey(" ctrl + shift+f8 "),
              (KeyCombination{ControlModifier | ShiftModifier, F8}));
    EXPECT_EQ(ParseHotkey("F8"), (KeyCombination{0, F8})) << "a bare key is a name; refused later";
    for (const char* nonsense : {"", "Ctrl+", "+F8", "Ctrl+Ctrl+F8", "Hyper+F8", "Ctrl+F25",
                                 "Ctrl+#16", "Ctrl+Shift", "Ctrl F8", "Ctrl+F8+", "Ctrl+#999"}) {
        EXPECT_FALSE(ParseHotkey(nonsense).has_value()) << nonsense;
    }
}

TEST(HotkeyModifierTest, NeedsCtrlAltOrWinAsShiftAloneStillTypes) {
    EXPECT_FALSE(HasModifier({0, F8}));
    EXPECT_FALSE(HasModifier({ShiftModifier, F8}));
    EXPECT_TRUE(HasModifier({ControlModifier, F8}));
    EXPECT_TRUE(HasModifier({AltModifier, F8}));
    EXPECT_TRUE(HasModifier({WinModifier, F8}));
    EXPECT_TRUE(HasModifier({ShiftModifier | AltModifier, F8}));
}

}  // namespace
