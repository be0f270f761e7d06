#pragma once
// The helper's icon in the notification area, for the panel: added with it, added again
// when the task bar is re-created, removed at exit, and its menu.

#include <windows.h>
// The shell's header needs windows.h before it.
#include <shellapi.h>

#include <memory>
#include <type_traits>
#include <vector>

#include "app/tray/tray_menu.h"
#include "app/tray/tray_tip.h"

// The program's own icon in its resources: the panel's, and the tray's while idle.
inline constexpr int ProgramIconId = 1;

// The tray tells the panel of clicks on the icon with this message.
inline constexpr UINT TrayCallbackMessage = WM_APP + 4;
// The helper's one icon, with the panel's window; not 0, which the notifications of
// version 4 would not tell from the old ones.
inline constexpr UINT TrayIconId = 1;

struct IconDestroyer {
    void operator()(HICON icon) const { DestroyIcon(icon); }
};
using OwnedIcon = std::unique_ptr<std::remove_pointer_t<HICON>, IconDestroyer>;

class TrayIcon {
  public:
    TrayIcon() = default;
    ~TrayIcon() { Remove(); }
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // Loads the pictures and adds the icon for the panel. Without a task bar the helper
    // goes on without it until the task bar comes (TaskbarCreated).
    void Attach(HWND window, HINSTANCE instance, const TrayLook& look);
    // The shell's message that the task bar has been created anew; 0 when the system
    // gave none.
    UINT TaskbarCreatedMessage() const { return taskbarCreated_; }
    // Adds the icon again, as after TaskbarCreated; the old one, if any, is replaced.
    void Add(const TrayLook& look);
    // Shows the look, telling the tray only of a change.
    void Show(const TrayLook& look);
    // Takes the icon away; it is not added again.
    void Remove();

  private:
    NOTIFYICONDATAW Data(UINT flags, const TrayLook& look) const;

    HWND window_ = nullptr;
    OwnedIcon idle_;
    OwnedIcon playing_;
    UINT taskbarCreated_ = 0;
    bool added_ = false;
    TrayLook shown_;
};

// Where the tray's menu opens for a notification: the icon's place under version 4,
// the pointer's before.
POINT TrayMenuPoint(bool version4, WPARAM wParam);

// Shows the menu at the point until it closes; a chosen item comes to the window as
// WM_COMMAND with its id, as a button's click does.
void ShowTrayMenu(HWND window, POINT at, const std::vector<TrayMenuEntry>& entries);
