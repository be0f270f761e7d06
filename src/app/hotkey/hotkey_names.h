#pragma once
// The start/stop hotkey as people write it ("Ctrl+F8"), for the panel and the settings
// file, and which combinations the helper accepts.

#include <optional>
#include <string>
#include <string_view>

#include "desktop/desktop.h"

// Ctrl with F8: a function key types no text, and a game may use it bare; with Ctrl it
// is still heard while a game with higher rights has the focus, where a bare key is not.
// Alt would open the focused window's menu and has system meanings (Alt+F4), the Windows
// key's combinations belong to the shell, and Ctrl+F8 means nothing to Windows or the
// common browsers.
inline constexpr KeyCombination DefaultHotkey{ControlModifier, 0x77};

// A combination needs Ctrl, Alt or the Windows key: a bare key or one with Shift alone
// is what a game or a text box expects to get itself.
bool HasModifier(KeyCombination combination);

// "Ctrl+Alt+Shift+Win+Key": the modifiers in that order, then the key's name.
std::string HotkeyName(KeyCombination combination);

// The combination a name written as above stands for, letter case and spaces around
// the parts ignored; nothing for a text that names no key.
std::optional<KeyCombination> ParseHotkey(std::string_view name);
