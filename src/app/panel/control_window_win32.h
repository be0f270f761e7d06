#pragma once
// What identifies the control window on the desktop, for the window itself and for a
// second copy of the helper that looks for it.

inline constexpr wchar_t ControlWindowClass[] = L"QuelmarControlWindow";
inline constexpr wchar_t ControlWindowCaption[] = L"Quelmar";
