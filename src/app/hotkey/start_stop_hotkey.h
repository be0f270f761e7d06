#pragma once
// The hotkey that starts and stops play wherever the focus is, and its change by the
// user. On the panel's thread only.

#include <string>

#include "app/hotkey/hotkey_names.h"
#include "desktop/desktop.h"

// Takes the combination at start-up; when another program holds it, the status line
// says which one, and the buttons alone start and stop.
void TakeHotkey(KeyCombination combination);

// While the user picks a new combination, the old one is given back, so that it can be
// typed like any other.
void PauseHotkey();
// The pick was cancelled: the old combination again.
void ResumeHotkey();

enum class HotkeyChange {
    Changed,     // taken, and saved when it differs from the old one
    NoKey,       // refused: modifiers alone
    NoModifier,  // refused: a bare key, or Shift alone
    Taken,       // another program holds it
};
// Takes the combination the user picked, with the old one paused; on a refusal nothing
// is held until the next pick or ResumeHotkey.
HotkeyChange ChangeHotkey(KeyCombination wanted);
// "热键 Ctrl+F8", or that there is none.
std::string HotkeyLineText(KeyCombination hotkey, bool registered);
// What the change dialog says of a refusal.
std::string HotkeyChangeMessage(HotkeyChange change, KeyCombination wanted);
// The combination in use, and whether the system gave it to the helper.
KeyCombination HotkeyCombination();
bool HotkeyRegistered();
// As at start-up: the default combination, not yet taken.
void ResetHotkey();
