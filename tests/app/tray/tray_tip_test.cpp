// The tray icon's tooltip: the status line and the hotkey, cut to what the notification
// area keeps without splitting a character.

#include "app/tray/tray_tip.h"

#include <gtest/gtest.h>

#include <string>

#include "app/hotkey/hotkey_names.h"

namespace {

constexpr KeyCombination CtrlAltF9{ControlModifier | AltModifier, 0x78};

struct TipCase {
    const char* status;
    KeyCombination hotkey;
    bool registered;
    const char* tip;
};

void PrintTo(const TipCase& value, std::ostream* out) { *out << value.tip; }

class TrayTipTextTest : public ::testing::TestWithParam<TipCase> {};

TEST_P(TrayTipTextTest, TellsTheStatusLineAndTheHotkey) {
    const TipCase& tip = GetParam();
    EXPECT_EQ(TrayTipText(tip.status, tip.hotkey, tip.registered), tip.tip);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TrayTipTextTest,
    ::testing::Values(TipCase{"空闲", DefaultHotkey, true, "空闲 · 热键 Ctrl+F8"},
                      TipCase{"运行中：12 步", CtrlAltF9, true, "运行中：12 步 · 热键 Ctrl+Alt+F9"},
                      TipCase{"Ctrl+F8 已被占用", DefaultHotkey, false,
                              "Ctrl+F8 已被占用 · 热键：无"},
                      // An unreadable status line leaves the hotkey alone, with no separator.
                      TipCase{"", DefaultHotkey, true, "热键 Ctrl+F8"}));

std::string Repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

TEST(TrayTipTextTest, ALongLineIsCutToTheTraysLimit) {
    const std::string tip = TrayTipText(Repeated("游", 200), DefaultHotkey, true);
    // Each of these characters is one UTF-16 unit: 126 and the ellipsis make 127.
    EXPECT_EQ(tip, Repeated("游", TrayTipLimit - 1) + "…");
}

struct FitCase {
    const char* text;
    std::size_t limit;
    const char* fitted;
};

void PrintTo(const FitCase& value, std::ostream* out) {
    *out << value.text << " in " << value.limit;
}

class FitToUtf16UnitsTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitToUtf16UnitsTest, CutsWholeCharactersAndMarksTheCut) {
    EXPECT_EQ(FitToUtf16Units(GetParam().text, GetParam().limit), GetParam().fitted);
}

// "😀" lies beyond the basic plane: four bytes of UTF-8, two units of UTF-16.
const FitCase FitCases[] = {
    {"abc", 3, "abc"},
    {"abcd", 3, "ab…"},
    {"游戏中", 3, "游戏中"},
    {"游戏中心", 3, "游戏…"},
    {"ab😀", 4, "ab😀"},
    {"ab😀c", 4, "ab…"},
    {"a😀c", 3, "a…"},
    {"😀😀", 3, "😀…"},
    {"abc", 1, "…"},
    {"abc", 0, ""},
    {"", 0, ""},
    // A stray byte counts as one character, and one cut off at the end stays as it is:
    // no text runs the count past its end.
    {"\xFF_b", 2, "\xFF…"},
    {"ab\xF0\x9F", 3, "ab\xF0\x9F"},
};

INSTANTIATE_TEST_SUITE_P(Texts, FitToUtf16UnitsTest, ::testing::ValuesIn(FitCases));

}  // namespace
