#include "app/hotkey/hotkey_dialog_win32.h"

// The common controls header needs windows.h before it.
#include <commctrl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/hotkey/hotkey_field.h"
#include "app/hotkey/start_stop_hotkey.h"
#include "desktop/utf8_win32.h"

namespace {

enum DialogControlId : WORD {
    HotkeyFieldId = 201,
    WinBoxId,
    MessageLineId,
};

// Control classes by their atoms, as dialog templates name them.
constexpr WORD ButtonClass = 0x0080;
constexpr WORD StaticClass = 0x0082;

// A dialog template built in memory: a resource file would need its own code page for
// the Chinese texts.
class DialogTemplate {
  public:
    DialogTemplate(const wchar_t* caption, short width, short height) {
        // At the panel's corner rather than the screen's middle, where the game's board
        // stands and would be covered; the system keeps it on the screen.
        AddDword(DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU);
        AddDword(0);          // no extended style
        words_.push_back(0);  // the count of controls, grown by AddControl
        AddBox(0, 0, width, height);
        words_.push_back(0);  // no menu
        words_.push_back(0);  // the dialog's own class
        AddText(caption);
        words_.push_back(DialogFontPoints);
        AddText(L"MS Shell Dlg");
    }

    void AddControl(WORD id, const wchar_t* className, WORD classAtom, DWORD style,
                    const wchar_t* caption, short x, short y, short width, short height) {
        ++words_[ControlCountWord];
        while (words_.size() % 2 != 0) words_.push_back(0);  // each starts on a DWORD
        AddDword(WS_CHILD | WS_VISIBLE | style);
        AddDword(0);
        AddBox(x, y, width, height);
        words_.push_back(id);
        if (className != nullptr) {
            AddText(className);
        } else {
            words_.push_back(0xFFFF);
            words_.push_back(classAtom);
        }
        AddText(caption);
        words_.push_back(0);  // no creation data
    }

    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

  private:
    static constexpr WORD DialogFontPoints = 9;
    // After the style and the extended style.
    static constexpr std::size_t ControlCountWord = 4;

    void AddDword(DWORD value) {
        words_.push_back(LOWORD(value));
        words_.push_back(HIWORD(value));
    }
    void AddBox(short x, short y, short width, short height) {
        for (const short value : {x, y, width, height}) words_.push_back(static_cast<WORD>(value));
    }
    void AddText(const wchar_t* text) {
        for (; *text != L'\0'; ++text) words_.push_back(static_cast<WORD>(*text));
        words_.push_back(0);
    }

    std::vector<WORD> words_;
};

static_assert(FieldShiftFlag == HOTKEYF_SHIFT && FieldControlFlag == HOTKEYF_CONTROL &&
              FieldAltFlag == HOTKEYF_ALT);

KeyCombination ReadDialog(HWND dialog) {
    const auto word = static_cast<std::uint16_t>(
        LOWORD(SendDlgItemMessageW(dialog, HotkeyFieldId, HKM_GETHOTKEY, 0, 0)));
    return FromHotkeyField({word, IsDlgButtonChecked(dialog, WinBoxId) == BST_CHECKED});
}

void ShowInDialog(HWND dialog, KeyCombination combination) {
    const HotkeyField field = ToHotkeyField(combination);
    SendDlgItemMessageW(dialog, HotkeyFieldId, HKM_SETHOTKEY, field.word, 0);
    // Fails only for a control that is not there; the box is in the template.
    CheckDlgButton(dialog, WinBoxId, field.winTicked ? BST_CHECKED : BST_UNCHECKED);
}

INT_PTR CALLBACK HotkeyDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            ShowInDialog(dialog, HotkeyCombination());
            return TRUE;  // the focus goes to the field, the first control that takes it
        case WM_COMMAND:
            if (LOWORD(wParam) == IDOK) {
                const KeyCombination wanted = ReadDialog(dialog);
                const HotkeyChange change = ChangeHotkey(wanted);
                if (change == HotkeyChange::Changed) {
                    EndDialog(dialog, IDOK);
                } else {
                    SetDlgItemTextW(dialog, MessageLineId,
                                    WideFromUtf8(HotkeyChangeMessage(change, wanted)).c_str());
                }
                return TRUE;
            }
            if (LOWORD(wParam) == IDCANCEL) {
                EndDialog(dialog, IDCANCEL);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

void ShowHotkeyDialog(HWND owner) {
    constexpr short Width = 160;
    constexpr short Margin = 7;
    constexpr short Inner = Width - 2 * Margin;
    constexpr short Height = 72;
    DialogTemplate dialog(L"启停热键", Width, Height);
    dialog.AddControl(0xFFFF, nullptr, StaticClass, SS_LEFT, L"按下新的组合键，再按确定：", Margin,
                      7, Inner, 9);
    constexpr short WinBoxWidth = 30;
    constexpr short FieldWidth = Inner - WinBoxWidth - 4;
    dialog.AddControl(HotkeyFieldId, HOTKEY_CLASSW, 0, WS_BORDER | WS_TABSTOP, L"", Margin, 18,
                      FieldWidth, 13);
    dialog.AddControl(WinBoxId, nullptr, ButtonClass, BS_AUTOCHECKBOX | WS_TABSTOP, L"Win",
                      Width - Margin - WinBoxWidth, 20, WinBoxWidth, 10);
    dialog.AddControl(MessageLineId, nullptr, StaticClass, SS_LEFT | SS_NOPREFIX, L"", Margin, 35,
                      Inner, 9);
    dialog.AddControl(IDOK, nullptr, ButtonClass, BS_DEFPUSHBUTTON | WS_TABSTOP, L"确定", 49, 51,
                      50, 14);
    dialog.AddControl(IDCANCEL, nullptr, ButtonClass, BS_PUSHBUTTON | WS_TABSTOP, L"取消", 103, 51,
                      50, 14);
    // The old combination is given back while the dialog shows, so that it can be typed.
    PauseHotkey();
    const INT_PTR result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), dialog.get(), owner,
                                                   HotkeyDialogProc, 0);
    // Cancelled, or the dialog could not be shown (-1): the old combination again, and
    // the menu may be tried again.
    if (result != IDOK) ResumeHotkey();
}
