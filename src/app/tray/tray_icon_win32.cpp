#include "app/tray/tray_icon_win32.h"

#include <iterator>
#include <string>

#include "desktop/utf8_win32.h"

namespace {

// The picture for playing: the program's icon with a play mark.
constexpr int PlayingIconId = 2;

struct MenuDestroyer {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using OwnedMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, MenuDestroyer>;

// At the size the notification area draws. A picture that cannot be loaded leaves the
// icon blank; it still answers clicks.
OwnedIcon LoadTrayPicture(HINSTANCE instance, int id) {
    return OwnedIcon(static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                   GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR)));
}

}  // namespace

void TrayIcon::Attach(HWND window, HINSTANCE instance, const TrayLook& look) {
    window_ = window;
    idle_ = LoadTrayPicture(instance, ProgramIconId);
    playing_ = LoadTrayPicture(instance, PlayingIconId);
    // 0 when the system gives none: the icon is then not added again after the task bar
    // restarts, and everything else works.
    taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
    if (taskbarCreated_ != 0) {
        // A helper run as administrator would not hear it from the user's task bar
        // otherwise. Refused, the icon only misses a restart of the task bar.
        ChangeWindowMessageFilterEx(window, taskbarCreated_, MSGFLT_ALLOW, nullptr);
    }
    Add(look);
}

void TrayIcon::Add(const TrayLook& look) {
    NOTIFYICONDATAW data = Data(NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP, look);
    // A task bar that still holds the icon refuses to add it a second time (measured
    // under Wine 8), as after a TaskbarCreated that no restart came before: the old one
    // goes first. Fails when there is none, which is what is wanted.
    Shell_NotifyIconW(NIM_DELETE, &data);
    added_ = Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
    // Refused when there is no task bar: the helper goes on with its panel alone.
    if (!added_) return;
    shown_ = look;
    // Version 4 also tells of the icon chosen from the keyboard and of the menu key on
    // it. Refused, the tray sends the old notifications, which the panel reads too.
    data.uVersion = NOTIFYICON_VERSION_4;
    Shell_NotifyIconW(NIM_SETVERSION, &data);
}

void TrayIcon::Show(const TrayLook& look) {
    if (!added_ || look == shown_) return;
    NOTIFYICONDATAW data = Data(NIF_ICON | NIF_TIP | NIF_SHOWTIP, look);
    // Refused, the icon keeps its old look, and the next refresh tries again.
    if (Shell_NotifyIconW(NIM_MODIFY, &data)) shown_ = look;
}

void TrayIcon::Remove() {
    if (!added_) return;
    added_ = false;
    NOTIFYICONDATAW data = Data(0, shown_);
    // Refused only when the task bar has gone, and the icon with it.
    Shell_NotifyIconW(NIM_DELETE, &data);
}

NOTIFYICONDATAW TrayIcon::Data(UINT flags, const TrayLook& look) const {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window_;
    data.uID = TrayIconId;
    data.uFlags = flags;
    data.uCallbackMessage = TrayCallbackMessage;
    data.hIcon = look.playing ? playing_.get() : idle_.get();
    // Cut to fit already; the copy is bounded all the same, and the zeroed end stays.
    const std::wstring tip = WideFromUtf8(look.tip);
    tip.copy(data.szTip, std::size(data.szTip) - 1);
    return data;
}

POINT TrayMenuPoint(bool version4, WPARAM wParam) {
    if (version4) {
        return {static_cast<short>(LOWORD(wParam)), static_cast<short>(HIWORD(wParam))};
    }
    POINT pointer{};
    GetCursorPos(&pointer);  // a failure opens the menu at the screen's corner
    return pointer;
}

void ShowTrayMenu(HWND window, POINT at, const std::vector<TrayMenuEntry>& entries) {
    const OwnedMenu menu(CreatePopupMenu());
    if (!menu) return;  // no menu this time: the next click tries again
    for (const TrayMenuEntry& entry : entries) {
        // An item the system refuses is left out; the others still show.
        if (entry.separatorBefore) AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
        const UINT state =
            (entry.enabled ? MF_ENABLED : MF_GRAYED) | (entry.ticked ? MF_CHECKED : MF_UNCHECKED);
        AppendMenuW(menu.get(), MF_STRING | state, static_cast<UINT_PTR>(entry.id),
                    WideFromUtf8(entry.text).c_str());
    }
    // The tray menu's idiom: with its owner in front, the menu closes when the user
    // clicks elsewhere; the null message after it lets the next click open it at once.
    // Refused, the menu still shows and closes at Esc or a choice.
    SetForegroundWindow(window);
    // Returns once the menu has closed; a chosen item is posted to the window.
    TrackPopupMenu(menu.get(), TPM_RIGHTBUTTON, at.x, at.y, 0, window, nullptr);
    PostMessageW(window, WM_NULL, 0, 0);  // lost in a full queue: only the nudge is
}
