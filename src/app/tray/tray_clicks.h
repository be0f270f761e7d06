#pragma once
// What a click on the tray icon asks of the panel, told from the notification the tray
// sends for it.

#include <cstdint>

enum class TrayRequest {
    None,
    ShowPanel,  // a left click, or the icon chosen from the keyboard
    OpenMenu,   // a right click, or the menu key on the icon
};

// Whether a notification's lParam is laid out as version 4 has it: the event in the low
// word, the icon's id (not 0) in the high word; before it, the event alone. Each
// notification is read by its own layout: one sent between the icon's adding and its
// taking version 4 came the old way (measured under Wine 8, where such a right click
// opened no menu).
bool IsVersion4Notification(std::uint32_t lParam, std::uint32_t iconId);

// event: the notification's message, the low word of lParam. Version 4 follows each raw
// button message with one of its own for the same click (a selection, a context menu);
// only that one counts, or a right click would open the menu twice.
TrayRequest TrayRequestOf(bool version4, std::uint32_t event);
