#include <gtest/gtest.h>

#include <string>

#include "app/settings.h"

namespace {

constexpr std::uint32_t F9 = 0x78;
constexpr KeyCombination AltF9{AltModifier, F9};

struct SettingsText {
    const char* name;
    const char* text;
    Settings settings;
    bool understood;
};

void PrintTo(const SettingsText& value, std::ostream* out) { *out << value.name; }

class SettingsParseTest : public ::testing::TestWithParam<SettingsText> {};

TEST_P(SettingsParseTest, GivesTheSettingsAndWhetherAllMadeSense) {
    const ParsedSettings parsed = ParseSettings(GetParam().text);
    EXPECT_EQ(parsed.settings, GetParam().settings);
    EXPECT_EQ(parsed.understood, GetParam().understood);
}

const Settings Defaults;

INSTANTIATE_TEST_SUITE_P(
    Texts, SettingsParseTest,
    ::testing::Values(
        SettingsText{"Empty", "", Defaults, true},
        SettingsText{
            "Written", "[Quelmar]\r\nHotkey=Alt+F9\r\nAutoReady=1\r\n", {AltF9, true}, true},
        SettingsText{"ByHand",
                     "\xEF\xBB\xBF; mine\n  hotkey = alt + f9 \n\n# tick\nautoready=1",
                     {AltF9, true},
                     true},
        SettingsText{"KeyOfAnotherVersion", "Hotkey=Alt+F9\nTheme=dark\n", {AltF9, false}, true},
        SettingsText{"BareKey", "Hotkey=F9\nAutoReady=1\n", {DefaultHotkey, true}, false},
        SettingsText{"UnknownKeyName", "Hotkey=Ctrl+Banana\n", Defaults, false},
        SettingsText{"TickNotZeroOrOne", "Hotkey=Alt+F9\nAutoReady=yes\n", {AltF9, false}, false},
        SettingsText{"NotKeyAndValue", "Hotkey=Alt+F9\nhello\n", {AltF9, false}, false},
        SettingsText{"Binary", "\x01\xFF\xFE\x02\n", Defaults, false}));

TEST(SettingsFormatTest, IsReadBackAsWritten) {
    for (const Settings& settings : {Settings{}, Settings{AltF9, true},
                                     Settings{{WinModifier | ShiftModifier, 0xBA}, false}}) {
        const ParsedSettings parsed = ParseSettings(FormatSettings(settings));
        EXPECT_TRUE(parsed.understood);
        EXPECT_EQ(parsed.settings, settings);
    }
}

}  // namespace
