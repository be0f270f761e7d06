#include "app/tray/tray_clicks.h"

namespace {

// Windows' own message numbers, as the tray sends them.
constexpr std::uint32_t ContextMenuEvent = 0x007B;    // WM_CONTEXTMENU
constexpr std::uint32_t LeftButtonUpEvent = 0x0202;   // WM_LBUTTONUP
constexpr std::uint32_t RightButtonUpEvent = 0x0205;  // WM_RBUTTONUP
constexpr std::uint32_t SelectEvent = 0x0400;         // NIN_SELECT
constexpr std::uint32_t KeySelectEvent = 0x0401;      // NIN_KEYSELECT

constexpr unsigned WordBits = 16;

}  // namespace

bool IsVersion4Notification(std::uint32_t lParam, std::uint32_t iconId) {
    return iconId != 0 && lParam >> WordBits == iconId;
}

TrayRequest TrayRequestOf(bool version4, std::uint32_t event) {
    if (version4) {
        switch (event) {
            case SelectEvent:
            case KeySelectEvent:
                return TrayRequest::ShowPanel;
            case ContextMenuEvent:
                return TrayRequest::OpenMenu;
            default:
                return TrayRequest::None;
        }
    }
    switch (event) {
        case LeftButtonUpEvent:
            return TrayRequest::ShowPanel;
        case RightButtonUpEvent:
            return TrayRequest::OpenMenu;
        default:
            return TrayRequest::None;
    }
}
