#include "app/panel/panel_win32.h"

// The common controls header needs windows.h before it.
#include <commctrl.h>

#include <string>

#include "app/panel/panel.h"
#include "desktop/utf8_win32.h"

namespace {
// Set once, before any cycle thread starts.
PanelControls panel{};
}  // namespace

void AttachPanelControls(const PanelControls& controls) { panel = controls; }

void SetStartButtonEnabled(bool enabled) {
    EnableWindow(panel.startButton, enabled ? TRUE : FALSE);
}

void SetStopButtonEnabled(bool enabled) { EnableWindow(panel.stopButton, enabled ? TRUE : FALSE); }

// A failure of either line leaves the previous text; the next change tries again.
void SetStatusText(const char* utf8Text) {
    SetWindowTextW(panel.statusLine, WideFromUtf8(utf8Text).c_str());
}

void SetSessionText(const char* utf8Text) {
    SetWindowTextW(panel.sessionLine, WideFromUtf8(utf8Text).c_str());
}

void SetPanelHint(const char* utf8Text) {
    // Every tool the tooltip was given gets the same text.
    std::wstring text = WideFromUtf8(utf8Text);
    const auto tools = static_cast<UINT>(SendMessageW(panel.hint, TTM_GETTOOLCOUNT, 0, 0));
    for (UINT index = 0; index < tools; ++index) {
        TTTOOLINFOW info{};  // no text buffer: the enumeration copies no text
        info.cbSize = sizeof info;
        if (SendMessageW(panel.hint, TTM_ENUMTOOLSW, index, reinterpret_cast<LPARAM>(&info)) == 0) {
            continue;
        }
        info.lpszText = text.data();
        SendMessageW(panel.hint, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
    }
}

void SetAutoReadyTicked(bool ticked) {
    // BM_SETCHECK tells the window of no click, so the setting is not saved back.
    SendMessageW(panel.autoReadyBox, BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}
