#include <gtest/gtest.h>

#include <string>

#include "app/settings/settings.h"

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
        SettingsText{"Binary", "\x01\xFF\xFE\x02\n", Defaults, false},
        SettingsText{"OtherSectionsAreNotOurs",
                     "[Other]\nHotkey=F9\nhello\n[Quelmar]\nAutoReady=1\n[Last]\nAutoReady=0\n",
                     {DefaultHotkey, true},
                     true},
        SettingsText{
            "TheLastLineOfAKeyCounts", "AutoReady=0\nAutoReady=1\n", {DefaultHotkey, true}, true},
        SettingsText{
            "MouseClicksAndTheBoardView",
            "MouseClicks=1\nBoardView=1\nBoardViewAt=-1280, 40\n",
            {.mouseClicks = true, .boardView = true, .boardViewAt = WindowPlace{-1280, 40}},
            true},
        SettingsText{"PlaceNotTwoNumbers", "BoardViewAt=12\n", Defaults, false},
        SettingsText{"PlaceOfLetters", "BoardViewAt=a,b\n", Defaults, false},
        SettingsText{"PlaceFarPastAnyScreen", "BoardViewAt=200000,5\n", Defaults, false}));

TEST(SettingsFormatTest, IsReadBackAsWritten) {
    for (const Settings& settings :
         {Settings{}, Settings{AltF9, true}, Settings{{WinModifier | ShiftModifier, 0xBA}, false},
          Settings{.mouseClicks = true, .boardView = true, .boardViewAt = WindowPlace{-7, 1200}}}) {
        const ParsedSettings parsed = ParseSettings(FormatSettings(settings));
        EXPECT_TRUE(parsed.understood);
        EXPECT_EQ(parsed.settings, settings);
    }
}

// One setting changed in a file as the user left it: only that value's bytes change.
struct SettingEdit {
    const char* name;
    const char* before;
    SettingKey key;
    Settings settings;
    const char* after;
};

void PrintTo(const SettingEdit& value, std::ostream* out) { *out << value.name; }

class SettingEditTest : public ::testing::TestWithParam<SettingEdit> {};

TEST_P(SettingEditTest, ChangesOnlyThatValue) {
    const SettingEdit& edit = GetParam();
    const std::string after = WithSetting(edit.before, edit.key, edit.settings);
    EXPECT_EQ(after, edit.after);
    const Settings read = ParseSettings(after).settings;
    if (edit.key == SettingKey::Hotkey) {
        EXPECT_EQ(read.hotkey, edit.settings.hotkey);
    } else {
        EXPECT_EQ(read.autoReady, edit.settings.autoReady);
    }
}

constexpr SettingKey Tick = SettingKey::AutoReady;
const Settings Ticked{DefaultHotkey, true};

INSTANTIATE_TEST_SUITE_P(
    Files, SettingEditTest,
    ::testing::Values(
        SettingEdit{"CommentUnknownKeyAndOtherSection",
                    "; mine\r\n[Quelmar]\r\nTheme=dark\r\nAutoReady=0\r\n\r\n[Other]\r\nx=1\r\n",
                    Tick, Ticked,
                    "; mine\r\n[Quelmar]\r\nTheme=dark\r\nAutoReady=1\r\n\r\n[Other]\r\nx=1\r\n"},
        SettingEdit{"KeyAsTheUserWroteIt", "\xEF\xBB\xBF[quelmar]\n  autoready =  0\t\nx=1", Tick,
                    Ticked, "\xEF\xBB\xBF[quelmar]\n  autoready =  1\nx=1"},
        SettingEdit{"MissingKeyGoesAtTheEndOfTheSection",
                    "[Quelmar]\r\nHotkey=Alt+F9\r\n\r\n[Other]\r\nAutoReady=0\r\n",
                    Tick,
                    {AltF9, true},
                    "[Quelmar]\r\nHotkey=Alt+F9\r\nAutoReady=1\r\n\r\n[Other]\r\nAutoReady=0\r\n"},
        SettingEdit{"LineEndsOfTheFile",
                    "[Quelmar]\nHotkey=Alt+F9",
                    Tick,
                    {AltF9, true},
                    "[Quelmar]\nHotkey=Alt+F9\nAutoReady=1\n"},
        SettingEdit{"NoSectionOfOurs", "[Other]\r\nx=1", Tick, Ticked,
                    "[Other]\r\nx=1\r\n[Quelmar]\r\nAutoReady=1\r\n"},
        SettingEdit{"TheLineThatCountsOfTwo", "AutoReady=1\nAutoReady=0\n", Tick, Ticked,
                    "AutoReady=1\nAutoReady=1\n"},
        SettingEdit{"AValueThatFailedIsRewrittenWhenChanged",
                    "[Quelmar]\r\nHotkey=Ctrl+Banana\r\nAutoReady=1\r\n",
                    SettingKey::Hotkey,
                    {AltF9, true},
                    "[Quelmar]\r\nHotkey=Alt+F9\r\nAutoReady=1\r\n"},
        SettingEdit{"EmptyFile",
                    "",
                    SettingKey::Hotkey,
                    {AltF9, false},
                    "[Quelmar]\r\nHotkey=Alt+F9\r\n"}));

}  // namespace
