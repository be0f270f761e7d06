#pragma once
// What the tray icon shows: a picture for idle or playing, and a tooltip with the status
// line and the start/stop hotkey.

#include <cstddef>
#include <string>
#include <string_view>

#include "desktop/desktop.h"

// The notification area keeps a tooltip of at most 127 UTF-16 units and its end.
inline constexpr std::size_t TrayTipLimit = 127;

// "运行中：12 步 · 热键 Ctrl+F8": the status line's text, then the hotkey or that there is
// none, cut to the limit; UTF-8.
std::string TrayTipText(std::string_view statusText, KeyCombination hotkey, bool registered);

// The UTF-8 text cut to at most limit UTF-16 units, with "…" at the end when cut; a
// character is never split, not even one of two units. A limit of 0 gives no text.
std::string FitToUtf16Units(std::string_view utf8, std::size_t limit);

// The icon as it should show; the tray is told again only when this changes.
struct TrayLook {
    bool playing = false;
    std::string tip;
    friend bool operator==(const TrayLook&, const TrayLook&) = default;
};
