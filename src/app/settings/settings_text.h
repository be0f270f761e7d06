#pragma once
// A settings file's bytes as the text its settings are read from and written into. Notepad
// saves as "Unicode" (UTF-16 with a byte order mark) when asked; such a file is read as
// UTF-8 and written back as UTF-16 with its mark, so that every line but the changed one
// keeps its bytes. Any other file is taken as it is.

#include <optional>
#include <string>
#include <string_view>

enum class SettingsEncoding { Bytes, Utf16LittleEndian, Utf16BigEndian };

struct SettingsText {
    std::string text;  // UTF-8, or the file's own bytes; without the byte order mark
    SettingsEncoding encoding = SettingsEncoding::Bytes;
};

// The file's text; none for UTF-16 that does not turn into text and back to the same bytes
// (an odd byte at its end, half of a surrogate pair), which could not be written back whole.
std::optional<SettingsText> DecodeSettingsFile(std::string_view bytes);
// The bytes of the file holding the text, in its encoding, with its mark; none when text
// meant for UTF-16 is not UTF-8.
std::optional<std::string> EncodeSettingsFile(const SettingsText& text);
