// The control window: a small fixed panel with the auto-ready box, the Start and Stop
// buttons and a status line, its icon in the notification area, and the program's
// start-up and message loop around it.

#include <windows.h>
// The common controls header needs windows.h before it.
#include <commctrl.h>

#include <cstdint>
#include <new>
#include <string>

#include "app/board_view/board_view_win32.h"
#include "app/hotkey/hotkey_dialog_win32.h"
#include "app/hotkey/start_stop_hotkey.h"
#include "app/panel/control_window_win32.h"
#include "app/panel/panel_win32.h"
#include "app/panel/status_line.h"
#include "app/run/run_control.h"
#include "app/startup/start_program.h"
#include "app/tray/tray_clicks.h"
#include "app/tray/tray_icon_win32.h"
#include "app/tray/tray_menu.h"
#include "app/tray/tray_tip.h"
#include "desktop/click.h"
#include "desktop/desktop_win32.h"
#include "desktop/utf8_win32.h"
#include "state/bot_state.h"

namespace {

constexpr int ControlWindowWidth = 122;
// Room for the status line and the session line under the group box.
constexpr int ControlWindowHeight = 186;
constexpr DWORD ControlWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

// Posted to the window once it exists, so the start-up page opens from the loop.
constexpr UINT WindowCreatedMessage = WM_APP + 1;

// The panel's tick, which brings Start back should the end of a chain go unheard.
constexpr UINT_PTR PanelTickTimerId = 1;
constexpr UINT PanelTickMs = 500;

struct ControlLayout {
    PanelItemId id;
    const wchar_t* className;
    const wchar_t* caption;
    DWORD style;
    int x, y, width, height;
};

// Created in this order, which is also the Tab order of the three controls.
constexpr ControlLayout Controls[] = {
    {PanelGroupId, L"BUTTON", L"完工 09年1月28日", BS_GROUPBOX, 0, 0, 115, 120},
    {AutoReadyBoxId, L"BUTTON", L"自动准备", BS_AUTOCHECKBOX | WS_TABSTOP, 16, 24, 83, 16},
    {StartButtonId, L"BUTTON", L"启动", BS_PUSHBUTTON | WS_TABSTOP, 16, 48, 80, 24},
    {StopButtonId, L"BUTTON", L"停止", BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 16, 80, 80, 24},
    // Cut with an ellipsis rather than wrapped, should a font make a text too wide.
    {StatusLineId, L"STATIC", L"空闲", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, 2, 122, 113, 15},
    {SessionLineId, L"STATIC", L"", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, 2, 137, 113, 15},
};

// Why the control window could not be made, kept for the message to the user.
DWORD startupError = ERROR_SUCCESS;
const wchar_t* failedPart = L"The control window could not be created.";

// The panel's icon in the notification area, for as long as the panel lives.
TrayIcon tray;

// A tooltip over the panel and over each control that takes the pointer: a disabled
// button does not, and the panel beneath it then shows the hint. Its text is set later;
// without the tooltip (null) the panel works all the same.
HWND CreatePanelHint(HWND window, HINSTANCE instance) {
    HWND hint = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window,
                                nullptr, instance, nullptr);
    if (hint == nullptr) return nullptr;
    wchar_t empty[] = L"";
    for (const int id : {0, int{AutoReadyBoxId}, int{StartButtonId}, int{StopButtonId}}) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window;
        tool.uId = reinterpret_cast<UINT_PTR>(id == 0 ? window : GetDlgItem(window, id));
        tool.lpszText = empty;
        SendMessageW(hint, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    return hint;
}

// False, with the reason kept, when the system refused a control or the tick.
bool CreateControls(HWND window, HINSTANCE instance) {
    const auto font = reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT));
    for (const ControlLayout& control : Controls) {
        HWND child = CreateWindowExW(
            0, control.className, control.caption, WS_CHILD | WS_VISIBLE | control.style, control.x,
            control.y, control.width, control.height, window,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), instance, nullptr);
        if (child == nullptr) {
            startupError = GetLastError();
            failedPart = L"A control of the control window could not be created.";
            return false;
        }
        SendMessageW(child, WM_SETFONT, font, FALSE);
    }
    if (SetTimer(window, PanelTickTimerId, PanelTickMs, nullptr) == 0) {
        startupError = GetLastError();
        failedPart = L"The control window's timer could not be created.";
        return false;
    }
    AttachControlWindow(window);
    AttachPanelControls({GetDlgItem(window, AutoReadyBoxId), GetDlgItem(window, StartButtonId),
                         GetDlgItem(window, StopButtonId), GetDlgItem(window, StatusLineId),
                         GetDlgItem(window, SessionLineId), CreatePanelHint(window, instance)});
    return true;
}

// The right-click menu, at the pointer or, opened from the keyboard, at the panel's corner.
void ShowPanelMenu(HWND window, LPARAM where) {
    POINT point{static_cast<short>(LOWORD(where)), static_cast<short>(HIWORD(where))};
    if (where == -1) {
        RECT frame{};
        GetWindowRect(window, &frame);  // a failure leaves the menu at the screen's corner
        point = {frame.left, frame.top};
    }
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr) return;  // no menu this time: the next right-click tries again
    const std::wstring item = WideFromUtf8(ChangeHotkeyItemText(HotkeyCombination()));
    AppendMenuW(menu, MF_STRING, ChangeHotkeyItem, item.c_str());
    const std::wstring view = WideFromUtf8(BoardViewItemText);
    AppendMenuW(menu, MF_STRING | (BoardViewShown() ? MF_CHECKED : MF_UNCHECKED), BoardViewItem,
                view.c_str());
    // Returns once the menu has closed; a chosen item is posted to the window. Should
    // the menu not show, the next right-click tries again.
    TrackPopupMenu(menu, TPM_RIGHTBUTTON, point.x, point.y, 0, window, nullptr);
    DestroyMenu(menu);
}

// A button's click and a menu's command both come with the code 0. While a dialog of the
// panel is open the panel is disabled, and a command that still reaches it (posted before
// the dialog opened, or by another program) does nothing the dialog forbids.
void OnCommand(HWND window, int id, int notification) {
    if (notification != BN_CLICKED || IsWindowEnabled(window) == FALSE) return;
    switch (CommandOfItem(id)) {
        case PanelCommand::AutoReadyChanged:
            OnAutoReadyChanged(IsDlgButtonChecked(window, AutoReadyBoxId) == BST_CHECKED);
            break;
        case PanelCommand::Start:
            OnStart();
            break;
        case PanelCommand::Stop:
            OnStop();
            break;
        case PanelCommand::ChangeHotkey:
            ShowHotkeyDialog(window);
            break;
        case PanelCommand::MouseClicks:
            OnMouseClicksChanged();
            break;
        case PanelCommand::BoardView:
            ToggleBoardView(window);
            break;
        case PanelCommand::Close:
            // As the close box closes it: the panel goes, and the helper ends with it.
            SendMessageW(window, WM_CLOSE, 0, 0);
            break;
        case PanelCommand::None:
            break;
    }
}

// What the tray icon should show now: the status line as the panel shows it.
TrayLook CurrentTrayLook() {
    return {Bot.running.load() != 0,
            TrayTipText(ShownStatusText(), HotkeyCombination(), HotkeyRegistered())};
}

void RefreshTray() { tray.Show(CurrentTrayLook()); }

// A left click on the tray icon brings the panel back and to the front.
void ShowPanel(HWND window) {
    // Answers whether the panel was visible before: nothing to check.
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    // Allowed to the program whose icon was clicked. Refused, the panel's button in the
    // task bar flashes instead.
    SetForegroundWindow(window);
}

bool ButtonEnabled(HWND window, int id) { return IsWindowEnabled(GetDlgItem(window, id)) != FALSE; }

// The dialog that holds the panel disabled, brought to the front: the tray's messages
// reach the panel all the same, and the tray may do nothing the panel's buttons cannot.
void ShowOpenDialog(HWND window) {
    HWND dialog = GetLastActivePopup(window);
    // Refused, the dialog's button in the task bar flashes instead.
    if (dialog != nullptr && dialog != window) SetForegroundWindow(dialog);
}

// A click on the tray icon, as the tray tells of it.
void OnTrayNotification(HWND window, WPARAM wParam, LPARAM lParam) {
    const bool version4 = IsVersion4Notification(static_cast<std::uint32_t>(lParam), TrayIconId);
    const TrayRequest request = TrayRequestOf(version4, LOWORD(lParam));
    if (request != TrayRequest::None && IsWindowEnabled(window) == FALSE) {
        ShowOpenDialog(window);
        return;
    }
    switch (request) {
        case TrayRequest::ShowPanel:
            ShowPanel(window);
            break;
        case TrayRequest::OpenMenu:
            // 启动 and 停止 as the buttons stand, which the core keeps right.
            ShowTrayMenu(window, TrayMenuPoint(version4, wParam),
                         TrayMenuEntries(ButtonEnabled(window, StartButtonId),
                                         ButtonEnabled(window, StopButtonId), HotkeyCombination(),
                                         ClicksByMouse(), BoardViewShown()));
            break;
        case TrayRequest::None:
            break;
    }
}

LRESULT CALLBACK ControlWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            const HINSTANCE instance = reinterpret_cast<CREATESTRUCTW*>(lParam)->hInstance;
            // -1 ends the creation: the window is destroyed and start-up says why.
            if (!CreateControls(window, instance)) return -1;
            tray.Attach(window, instance, CurrentTrayLook());
            PostMessageW(window, WindowCreatedMessage, 0, 0);
            return 0;
        }
        // What changes the status, the buttons or the hotkey is followed by the tray
        // icon's refresh, which tells the tray only of a change.
        case WindowCreatedMessage:
            OnWindowCreated();
            RefreshTray();
            return 0;
        case WM_COMMAND:
            OnCommand(window, LOWORD(wParam), HIWORD(wParam));
            RefreshTray();
            return 0;
        case ChainEndedMessage:
            OnChainEnded();
            RefreshTray();
            return 0;
        case StatusChangedMessage:
            OnStatusChanged();
            RefreshTray();
            return 0;
        case BoardReadingChangedMessage:
            OnBoardReadingChanged();
            return 0;
        case WM_TIMER:
            if (wParam == PanelTickTimerId) OnPanelTick();
            RefreshTray();
            return 0;
        case WM_HOTKEY:
            if (wParam == StartStopHotkeyId) OnHotkeyPressed();
            RefreshTray();
            return 0;
        case TrayCallbackMessage:
            OnTrayNotification(window, wParam, lParam);
            return 0;
        case WM_CONTEXTMENU:
            ShowPanelMenu(window, lParam);
            return 0;
        case WM_GETMINMAXINFO: {
            // The panel is smaller than the least width some system fonts allow a
            // captioned window (seen under Chinese settings); keep its own size.
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMinTrackSize = {ControlWindowWidth, ControlWindowHeight};
            return 0;
        }
        case WM_DESTROY:
            // Gone before the process ends, so that no dead icon stays in the tray.
            tray.Remove();
            // A window whose creation failed is destroyed before the panel ever worked.
            if (startupError == ERROR_SUCCESS) OnWindowClosing();
            return 0;
        default:
            if (message == tray.TaskbarCreatedMessage() && message != 0) {
                tray.Add(CurrentTrayLook());
                return 0;
            }
            return DefWindowProcW(window, message, wParam, lParam);
    }
}

// A failed allocation ends the program at once with -1, after telling the user.
void OnOutOfMemory() {
    MessageBoxW(nullptr, L"Out of memory.", ControlWindowCaption, MB_OK | MB_ICONERROR);
    ExitProcess(static_cast<UINT>(-1));
}

bool RegisterControlWindowClass(HINSTANCE instance) {
    HICON icon = LoadIconW(instance, MAKEINTRESOURCEW(ProgramIconId));
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = ControlWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hIconSm = icon;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = ControlWindowClass;
    return RegisterClassExW(&windowClass) != 0;
}

}  // namespace

void InitWindowing() {
    std::set_new_handler(OnOutOfMemory);
    // Without it the controls take the classic look; the panel still works.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
}

bool CreateControlWindow() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!RegisterControlWindowClass(instance)) {
        startupError = GetLastError();
        return false;
    }
    const int left = (GetSystemMetrics(SM_CXSCREEN) - ControlWindowWidth) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - ControlWindowHeight) / 2;
    HWND window = CreateWindowExW(WS_EX_CONTROLPARENT, ControlWindowClass, ControlWindowCaption,
                                  ControlWindowStyle, left, top, ControlWindowWidth,
                                  ControlWindowHeight, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        if (startupError == ERROR_SUCCESS) startupError = GetLastError();
        return false;
    }
    ShowWindow(window, SW_SHOWNORMAL);  // answers whether it was shown before: nothing to check
    UpdateWindow(window);
    return true;
}

void ShowStartupFailure() {
    wchar_t* reason = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, startupError, 0, reinterpret_cast<wchar_t*>(&reason), 0, nullptr);
    std::wstring text = failedPart;
    if (length > 0) text += std::wstring(L"\n\n") + reason;
    text += L"\n(error " + std::to_wstring(startupError) + L")";
    LocalFree(reason);
    MessageBoxW(nullptr, text.c_str(), ControlWindowCaption, MB_OK | MB_ICONERROR);
}

void RunMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchWindowMessage(message);
}
