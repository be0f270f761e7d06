#pragma once
// The settings the user may change and that outlive the program: the start/stop hotkey,
// the auto-ready tick, whether clicks go by the real mouse, and the board view's being
// open and its place, kept in a small INI file next to the program.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/hotkey/hotkey_names.h"
#include "desktop/desktop.h"

// Where a window's outer top-left corner stands on the screen.
struct WindowPlace {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

struct Settings {
    KeyCombination hotkey = DefaultHotkey;
    bool autoReady = false;
    bool mouseClicks = false;
    bool boardView = false;                    // the board view was open when the helper ended
    std::optional<WindowPlace> boardViewAt{};  // where it stood last; none: beside the panel
    friend bool operator==(const Settings&, const Settings&) = default;
};

// The settings a file's text holds, and whether every line of it made sense. A line
// that does not keeps its setting's default; keys the helper does not know are skipped.
struct ParsedSettings {
    Settings settings;
    bool understood = true;
};
ParsedSettings ParseSettings(std::string_view text);
// A new file's text: the section and every setting.
std::string FormatSettings(const Settings& settings);

enum class SettingKey { Hotkey, AutoReady, MouseClicks, BoardView, BoardViewAt };
// The file's text with one setting set to its value in `settings`: the line that counts
// for it is rewritten, or a line is added to the helper's section. Every other byte stays:
// the user's comments, keys and sections, the order, the line ends, the file's mark.
std::string WithSetting(std::string_view text, SettingKey key, const Settings& settings);

// Reads the file into the settings the program has: without one, the defaults; a file that
// cannot be read or holds nonsense gives the defaults where it fails, and the status line
// says so.
void LoadSettings();
// The settings the program has: the file's at start-up, and every change since.
const Settings& CurrentSettings();
// Changes one setting and writes it into the file, leaving the rest of the file as it is,
// so a value that could not be read is not written over. A file that cannot be read or
// written keeps the settings for the session, and the status line says so the first time.
void SaveAutoReady(bool ticked);
void SaveHotkey(KeyCombination combination);
void SaveMouseClicks(bool byMouse);
void SaveBoardView(bool open);
void SaveBoardViewAt(WindowPlace place);
// As at start-up: the defaults, nothing refused yet.
void ResetSettings();
