// The real pointer and mouse buttons, for games that take no posted clicks.

#include <windows.h>

#include "desktop/desktop.h"
#include "desktop/window_scale_win32.h"

namespace {

// GetAsyncKeyState's bit for a key held now.
constexpr SHORT KeyHeldBit = static_cast<SHORT>(0x8000);

bool KeyHeld(int virtualKey) { return (GetAsyncKeyState(virtualKey) & KeyHeldBit) != 0; }

}  // namespace

std::optional<PointerPlace> ReadPointer() {
    POINT point{};
    if (GetCursorPos(&point) == FALSE) return std::nullopt;
    return PointerPlace{point.x, point.y};
}

PointerPlace PointerPlaceOf(std::int32_t x, std::int32_t y) {
    const ScreenMapping mapping = CurrentScreenMapping();
    return {mapping.MapX(x), mapping.MapY(y)};
}

bool PutPointer(PointerPlace place) { return SetCursorPos(place.x, place.y) != FALSE; }

bool SendPrimaryButton(bool down) {
    // With the buttons swapped the user's primary button is the right one, and input sent
    // as the left one would open a context menu.
    const bool swapped = GetSystemMetrics(SM_SWAPBUTTON) != 0;
    INPUT input{};
    input.type = INPUT_MOUSE;
    if (swapped) {
        input.mi.dwFlags = down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP;
    } else {
        input.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    }
    return SendInput(1, &input, sizeof input) == 1;
}

bool MouseButtonHeld() { return KeyHeld(VK_LBUTTON) || KeyHeld(VK_RBUTTON) || KeyHeld(VK_MBUTTON); }

void BringToForeground(WindowHandle window) {
    // Refused when another program holds the foreground and the user's last input went
    // to it; the game then takes the clicks anyway once the first one lands on it.
    SetForegroundWindow(reinterpret_cast<HWND>(window));
}
