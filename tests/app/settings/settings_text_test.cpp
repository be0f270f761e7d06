// Settings files as Notepad saves them: UTF-16 with a byte order mark is read as text and
// written back in UTF-16 with its mark, every other line keeping its bytes.

#include "app/settings/settings_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/settings/settings.h"

namespace {

// The UTF-16 bytes of ASCII or two-byte text, with the mark, in either byte order.
std::string Utf16(std::u16string_view text, bool bigEndian = false) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8U);
        const char low = static_cast<char>(unit & 0xFFU);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
    return out;
}

// A file a user wrote in Notepad: a comment in Chinese, the tick off, another section.
constexpr std::u16string_view UserFile =
    u"; 我的设置\r\n[Quelmar]\r\nAutoReady=0\r\n\r\n[Other]\r\nKey=値\r\n";
constexpr std::u16string_view UserFileTicked =
    u"; 我的设置\r\n[Quelmar]\r\nAutoReady=1\r\n\r\n[Other]\r\nKey=値\r\n";

struct EncodingCase {
    const char* name;
    bool bigEndian;
};

class SettingsTextTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(SettingsTextTest, AUtf16FileIsReadAndWrittenBackInUtf16ChangingOnlyTheSetting) {
    const std::string file = Utf16(UserFile, GetParam().bigEndian);
    const auto decoded = DecodeSettingsFile(file);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->text, "; 我的设置\r\n[Quelmar]\r\nAutoReady=0\r\n\r\n[Other]\r\nKey=値\r\n");
    EXPECT_FALSE(ParseSettings(decoded->text).settings.autoReady);
    EXPECT_EQ(EncodeSettingsFile(*decoded), file) << "read and written unchanged";

    Settings ticked;
    ticked.autoReady = true;
    SettingsText changed = *decoded;
    changed.text = WithSetting(decoded->text, SettingKey::AutoReady, ticked);
    EXPECT_EQ(EncodeSettingsFile(changed), Utf16(UserFileTicked, GetParam().bigEndian));
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, SettingsTextTest,
                         ::testing::Values(EncodingCase{"LittleEndian", false},
                                           EncodingCase{"BigEndian", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsText, ASupplementaryCharacterKeepsItsSurrogatePair) {
    const std::string file = Utf16(u"; \U0001F600\r\n");
    const auto decoded = DecodeSettingsFile(file);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->text, "; \U0001F600\r\n");
    EXPECT_EQ(EncodeSettingsFile(*decoded), file);
}

TEST(SettingsText, AFileWithoutAMarkIsTakenAsItIs) {
    const std::string file = "[Quelmar]\nAutoReady=1\n\xB0\xA1\n";  // GBK bytes too
    const auto decoded = DecodeSettingsFile(file);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->encoding, SettingsEncoding::Bytes);
    EXPECT_EQ(decoded->text, file);
    EXPECT_EQ(EncodeSettingsFile(*decoded), file);
}

// UTF-16 that could not be written back byte for byte is not taken as text at all.
TEST(SettingsText, Utf16ThatCannotBeWrittenBackWholeIsNoText) {
    EXPECT_FALSE(DecodeSettingsFile(Utf16(u"A") + "B").has_value()) << "an odd byte";
    EXPECT_FALSE(DecodeSettingsFile(Utf16(u"A\xD800"
                                          u"B"))
                     .has_value())
        << "a lone high half";
    EXPECT_FALSE(DecodeSettingsFile(Utf16(u"A\xDC00")).has_value()) << "a lone low half";
}

}  // namespace
