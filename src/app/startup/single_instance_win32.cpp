// One helper per session: the first copy holds a named mutex for as long as it runs; a
// later copy finds it taken and brings the first one's panel to the front.

#include <windows.h>

#include "app/panel/control_window_win32.h"
#include "desktop/desktop.h"

namespace {

// Per session, like the panels a user can see; the name is the helper's own.
constexpr wchar_t InstanceMutexName[] = L"Local\\QuelmarAutoplaySingleInstance";

// A first copy started a moment before may not show its panel yet.
constexpr ULONGLONG PanelWaitMs = 3000;
constexpr DWORD PanelPollMs = 20;

}  // namespace

bool ClaimSingleInstance() {
    // Kept open until the process ends, which gives the claim back.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, InstanceMutexName);
    const DWORD error = GetLastError();
    if (mutex == nullptr) {
        // A copy running elevated made the mutex with a security only elevated processes
        // pass: one not elevated is denied it, yet it exists, so another copy runs. A
        // mutex the system cannot make for any other reason claims nothing and blocks
        // nothing: the helper runs.
        return error != ERROR_ACCESS_DENIED;
    }
    return error != ERROR_ALREADY_EXISTS;
}

void ShowOtherInstance() {
    const ULONGLONG giveUpAt = GetTickCount64() + PanelWaitMs;
    HWND panel = FindWindowW(ControlWindowClass, ControlWindowCaption);
    while (panel == nullptr && GetTickCount64() < giveUpAt) {
        Sleep(PanelPollMs);
        panel = FindWindowW(ControlWindowClass, ControlWindowCaption);
    }
    if (panel == nullptr) return;  // the other copy ended meanwhile: nothing to show
    if (IsIconic(panel)) ShowWindow(panel, SW_RESTORE);
    // Allowed: a program the user has just started may take the foreground. Should the
    // system refuse, the panel's button in the task bar flashes instead.
    SetForegroundWindow(panel);
}
