#include "app/settings.h"

#include "app/plain_text.h"
#include "app/status_line.h"

SettingsRecord SavedSettings;

namespace {

constexpr std::string_view SectionLine = "[Quelmar]";
constexpr std::string_view HotkeyKey = "Hotkey";
constexpr std::string_view AutoReadyKey = "AutoReady";
// Notepad starts a UTF-8 file with these three bytes.
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

// One "key = value" line into the settings; false when it makes no sense.
bool ReadSetting(std::string_view key, std::string_view value, Settings& settings) {
    if (SameLetters(key, HotkeyKey)) {
        const std::optional<KeyCombination> hotkey = ParseHotkey(value);
        // A bare key is refused here as in the panel's dialog.
        if (!hotkey || !HasModifier(*hotkey)) return false;
        settings.hotkey = *hotkey;
        return true;
    }
    if (SameLetters(key, AutoReadyKey)) {
        if (value != "0" && value != "1") return false;
        settings.autoReady = value == "1";
        return true;
    }
    return true;  // a key of another version of the helper
}

}  // namespace

ParsedSettings ParseSettings(std::string_view text) {
    ParsedSettings parsed;
    if (text.starts_with(Utf8Mark)) text.remove_prefix(Utf8Mark.size());
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = TrimmedText(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') continue;  // any section
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos ||
            !ReadSetting(TrimmedText(line.substr(0, equals)), TrimmedText(line.substr(equals + 1)),
                         parsed.settings)) {
            parsed.understood = false;
        }
    }
    return parsed;
}

std::string FormatSettings(const Settings& settings) {
    // CRLF, as Notepad on older Windows wants it.
    std::string text(SectionLine);
    text += "\r\n";
    text += std::string(HotkeyKey) + "=" + HotkeyName(settings.hotkey) + "\r\n";
    text += std::string(AutoReadyKey) + "=" + (settings.autoReady ? "1" : "0") + "\r\n";
    return text;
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
    const ParsedSettings parsed = ParseSettings(text);
    SavedSettings.current = parsed.settings;
    if (!parsed.understood) ShowNotice(PanelNotice::SettingsInvalid);
}

void SaveSettings() {
    if (WriteSettingsFile(FormatSettings(SavedSettings.current))) return;
    if (SavedSettings.saveRefused) return;
    SavedSettings.saveRefused = true;
    ShowNotice(PanelNotice::SettingsKeptForSession);
}
