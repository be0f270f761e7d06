#include "app/settings/settings.h"

#include <optional>
#include <string>

#include "app/panel/status_line.h"
#include "app/settings/plain_text.h"
#include "app/settings/settings_text.h"

namespace {

// What the program has, and what it could not save. On the panel's thread only.
struct SettingsRecord {
    Settings current;
    // A write was refused once: the settings are kept for this session, and that was said.
    bool saveRefused = false;
};
SettingsRecord SavedSettings;

constexpr std::string_view SectionName = "Quelmar";
constexpr std::string_view HotkeyKey = "Hotkey";
constexpr std::string_view BoardViewAtKey = "BoardViewAt";
constexpr SettingKey AllKeys[] = {SettingKey::Hotkey, SettingKey::AutoReady,
                                  SettingKey::MouseClicks, SettingKey::BoardView,
                                  SettingKey::BoardViewAt};
// Far past any screen: a place beyond it is nonsense, not a monitor far away.
constexpr std::int32_t MaxPlaceCoordinate = 100000;

// The settings that are a tick, written "1" or "0": each one's key, name and field.
struct TickSetting {
    SettingKey key;
    std::string_view name;
    bool Settings::*field;
};
constexpr TickSetting Ticks[] = {
    {SettingKey::AutoReady, "AutoReady", &Settings::autoReady},
    {SettingKey::MouseClicks, "MouseClicks", &Settings::mouseClicks},
    {SettingKey::BoardView, "BoardView", &Settings::boardView},
};

const TickSetting* TickOf(SettingKey key) {
    for (const TickSetting& tick : Ticks) {
        if (tick.key == key) return &tick;
    }
    return nullptr;
}

// Notepad starts a UTF-8 file with these three bytes.
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
// CRLF, as Notepad on older Windows wants it, unless the file already has its own.
constexpr std::string_view WindowsLineEnd = "\r\n";

// One line of the file as it stands, with where it begins and ends in the text.
struct SettingsLine {
    std::string_view text;  // without its line end, or the file's mark on the first line
    std::size_t begin = 0;  // where its text begins
    std::size_t end = 0;    // past its line end
    bool header = false;    // "[name]"
    bool ours = false;      // in the helper's section, or before any section
};

// Calls `take` for each line in order. Lines before the first section count as the
// helper's: a file written by hand often has no section line.
template <typename Take>
void ForEachLine(std::string_view text, Take take) {
    std::size_t at = text.starts_with(Utf8Mark) ? Utf8Mark.size() : 0;
    bool ours = true;
    while (at < text.size()) {
        const std::size_t lineEnd = text.find('\n', at);
        const std::size_t end = lineEnd == std::string_view::npos ? text.size() : lineEnd + 1;
        std::string_view line = text.substr(at, end - at);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
            line.remove_suffix(1);
        }
        const std::string_view trimmed = TrimmedText(line);
        const bool header = trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']';
        if (header) {
            ours = SameLetters(TrimmedText(trimmed.substr(1, trimmed.size() - 2)), SectionName);
        }
        take(SettingsLine{line, at, end, header, ours});
        at = end;
    }
}

bool IsComment(std::string_view trimmed) {
    return trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#';
}

// The key of a "key = value" line, empty for any other line.
std::string_view KeyOf(std::string_view line) {
    const std::string_view trimmed = TrimmedText(line);
    if (IsComment(trimmed)) return {};
    const std::size_t equals = trimmed.find('=');
    return equals == std::string_view::npos ? std::string_view{}
                                            : TrimmedText(trimmed.substr(0, equals));
}

// "x,y", two whole numbers of a screen place; nothing for any other text.
std::optional<WindowPlace> ReadPlace(std::string_view value) {
    const std::size_t comma = value.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<std::int32_t> x = ReadWholeNumber(TrimmedText(value.substr(0, comma)));
    const std::optional<std::int32_t> y = ReadWholeNumber(TrimmedText(value.substr(comma + 1)));
    if (!x || !y || *x < -MaxPlaceCoordinate || *x > MaxPlaceCoordinate ||
        *y < -MaxPlaceCoordinate || *y > MaxPlaceCoordinate) {
        return std::nullopt;
    }
    return WindowPlace{*x, *y};
}

// One "key = value" line into the settings; false when it makes no sense.
bool ReadSetting(std::string_view key, std::string_view value, Settings& settings) {
    if (SameLetters(key, HotkeyKey)) {
        const std::optional<KeyCombination> hotkey = ParseHotkey(value);
        // A bare key is refused here as in the panel's dialog.
        if (!hotkey || !HasModifier(*hotkey)) return false;
        settings.hotkey = *hotkey;
        return true;
    }
    if (SameLetters(key, BoardViewAtKey)) {
        settings.boardViewAt = ReadPlace(value);
        return settings.boardViewAt.has_value();
    }
    for (const TickSetting& tick : Ticks) {
        if (!SameLetters(key, tick.name)) continue;
        if (value != "0" && value != "1") return false;
        settings.*tick.field = value == "1";
        return true;
    }
    return true;  // a key of another version of the helper
}

std::string_view KeyName(SettingKey key) {
    if (const TickSetting* tick = TickOf(key)) return tick->name;
    return key == SettingKey::Hotkey ? HotkeyKey : BoardViewAtKey;
}

std::string ValueText(SettingKey key, const Settings& settings) {
    if (const TickSetting* tick = TickOf(key)) return settings.*tick->field ? "1" : "0";
    if (key == SettingKey::Hotkey) return HotkeyName(settings.hotkey);
    if (!settings.boardViewAt) return {};
    return std::to_string(settings.boardViewAt->x) + "," + std::to_string(settings.boardViewAt->y);
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) of "[" + std::string(...).
std::string SectionLine(std::string_view lineEnd) {
    std::string line(1, '[');
    line += SectionName;
    line += ']';
    line += lineEnd;
    return line;
}

std::string SettingLine(SettingKey key, const Settings& settings, std::string_view lineEnd) {
    std::string line(KeyName(key));
    line += '=';
    line += ValueText(key, settings);
    line += lineEnd;
    return line;
}

std::string_view LineEndOf(std::string_view text) {
    const std::size_t first = text.find('\n');
    if (first == std::string_view::npos || (first > 0 && text[first - 1] == '\r')) {
        return WindowsLineEnd;
    }
    return "\n";
}

}  // namespace

ParsedSettings ParseSettings(std::string_view text) {
    ParsedSettings parsed;
    ForEachLine(text, [&](const SettingsLine& line) {
        const std::string_view trimmed = TrimmedText(line.text);
        if (!line.ours || line.header || IsComment(trimmed)) return;
        const std::size_t equals = trimmed.find('=');
        if (equals == std::string_view::npos ||
            !ReadSetting(TrimmedText(trimmed.substr(0, equals)),
                         TrimmedText(trimmed.substr(equals + 1)), parsed.settings)) {
            parsed.understood = false;
        }
    });
    return parsed;
}

std::string FormatSettings(const Settings& settings) {
    std::string text = SectionLine(WindowsLineEnd);
    for (const SettingKey key : AllKeys) {
        // A place not yet known has no line: the view opens beside the panel.
        if (key == SettingKey::BoardViewAt && !settings.boardViewAt) continue;
        text += SettingLine(key, settings, WindowsLineEnd);
    }
    return text;
}

std::string WithSetting(std::string_view text, SettingKey key, const Settings& settings) {
    const std::string_view name = KeyName(key);
    // The last line of the key is the one that counts when the file is read.
    std::optional<SettingsLine> keyLine;
    // Where a missing key goes: after the last line that is not blank in the section.
    std::optional<SettingsLine> sectionEnd;
    bool inFirstSection = false;
    bool sectionSeen = false;
    ForEachLine(text, [&](const SettingsLine& line) {
        if (line.ours && !line.header && SameLetters(KeyOf(line.text), name)) keyLine = line;
        if (line.header) {
            inFirstSection = line.ours && !sectionSeen;
            sectionSeen = sectionSeen || line.ours;
        }
        if (inFirstSection && !TrimmedText(line.text).empty()) sectionEnd = line;
    });

    std::string result(text);
    if (keyLine) {
        // The key as the user wrote it and the spaces after "=" stay; the value changes.
        const std::size_t equals = keyLine->text.find('=');
        std::size_t valueBegin = equals + 1;
        while (valueBegin < keyLine->text.size() &&
               (keyLine->text[valueBegin] == ' ' || keyLine->text[valueBegin] == '\t')) {
            ++valueBegin;
        }
        result.replace(keyLine->begin + valueBegin, keyLine->text.size() - valueBegin,
                       ValueText(key, settings));
        return result;
    }
    const std::string_view lineEnd = LineEndOf(text);
    if (sectionEnd) {
        // A last line without its line end gets one before the new line.
        std::string added(text[sectionEnd->end - 1] == '\n' ? "" : lineEnd);
        added += SettingLine(key, settings, lineEnd);
        result.insert(sectionEnd->end, added);
        return result;
    }
    if (!result.empty() && result.back() != '\n') result += lineEnd;
    result += SectionLine(lineEnd);
    result += SettingLine(key, settings, lineEnd);
    return result;
}

void LoadSettings() {
    SavedSettings = {};
    std::string text;
    switch (ReadSettingsFile(text)) {
        case FileRead::Missing:
            return;
        case FileRead::Unreadable:
            ShowNotice(PanelNotice::SettingsInvalid);
            return;
        case FileRead::Read:
            break;
    }
    const std::optional<SettingsText> decoded = DecodeSettingsFile(text);
    if (!decoded) {
        ShowNotice(PanelNotice::SettingsInvalid);
        return;
    }
    const ParsedSettings parsed = ParseSettings(decoded->text);
    SavedSettings.current = parsed.settings;
    if (!parsed.understood) ShowNotice(PanelNotice::SettingsInvalid);
}

namespace {

// The file's bytes with one setting changed, in the file's own encoding; none when the
// file could not be written back whole.
std::optional<std::string> FileWithSetting(std::string_view bytes, SettingKey key) {
    std::optional<SettingsText> decoded = DecodeSettingsFile(bytes);
    if (!decoded) return std::nullopt;
    decoded->text = WithSetting(decoded->text, key, SavedSettings.current);
    return EncodeSettingsFile(*decoded);
}

// Writes one setting into the file and leaves the rest of it as it is, so a value that
// could not be read is not written over. A file that cannot be read or written keeps the
// settings for the session, and the status line says so the first time.
void SaveSetting(SettingKey key) {
    // Read again rather than kept from the start: lines the user wrote since then stay too.
    std::string text;
    bool written = false;
    switch (ReadSettingsFile(text)) {
        case FileRead::Missing:
            // A new file names every setting, so that the user sees what can be set.
            written = WriteSettingsFile(FormatSettings(SavedSettings.current));
            break;
        case FileRead::Unreadable:
            // Writing over a file that could not be read would lose whatever it holds.
            break;
        case FileRead::Read:
            if (const std::optional<std::string> changed = FileWithSetting(text, key)) {
                written = WriteSettingsFile(*changed);
            }
            break;
    }
    if (written || SavedSettings.saveRefused) return;
    SavedSettings.saveRefused = true;
    ShowNotice(PanelNotice::SettingsKeptForSession);
}

void SaveTick(SettingKey key, bool ticked) {
    SavedSettings.current.*TickOf(key)->field = ticked;
    SaveSetting(key);
}

}  // namespace

const Settings& CurrentSettings() { return SavedSettings.current; }

void SaveAutoReady(bool ticked) { SaveTick(SettingKey::AutoReady, ticked); }

void SaveMouseClicks(bool byMouse) { SaveTick(SettingKey::MouseClicks, byMouse); }

void SaveBoardView(bool open) { SaveTick(SettingKey::BoardView, open); }

void SaveBoardViewAt(WindowPlace place) {
    SavedSettings.current.boardViewAt = place;
    SaveSetting(SettingKey::BoardViewAt);
}

void SaveHotkey(KeyCombination combination) {
    SavedSettings.current.hotkey = combination;
    SaveSetting(SettingKey::Hotkey);
}

void ResetSettings() { SavedSettings = {}; }
