// Measures how the screen shows the game window. A DPI-unaware caller (this helper)
// is told window rectangles in 96-DPI units, while a screen DC answers in real pixels
// at the same numbers; a game that declares no DPI awareness is stretched by the
// display scale, so its points must be mapped before they are read. The rectangle read
// once as this thread normally sees it and once as a per-monitor-aware thread sees it
// gives that mapping. Only the calling thread is switched, and only for that one read:
// everything else, moving the game included, stays in the game's units.

#include "desktop/window_scale_win32.h"

#include <windows.h>

#include <mutex>
#include <optional>

#include "desktop/desktop.h"

namespace {

using SetThreadDpiAwarenessContextFunction = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);

// Windows before 10 (1607) has no per-thread awareness; there nothing can be measured
// and the reads stay as at 100 %.
SetThreadDpiAwarenessContextFunction FindSetThreadDpiAwarenessContext() {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) return nullptr;
    return reinterpret_cast<SetThreadDpiAwarenessContextFunction>(
        reinterpret_cast<void*>(GetProcAddress(user32, "SetThreadDpiAwarenessContext")));
}

// Makes the calling thread per-monitor DPI aware and puts its old awareness back.
class PerMonitorAwareScope {
  public:
    PerMonitorAwareScope() : set_(FindSetThreadDpiAwarenessContext()) {
        if (set_ != nullptr) previous_ = set_(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    }
    ~PerMonitorAwareScope() {
        // The old context was valid when it was returned; restoring it cannot fail in a
        // way this thread could do anything about.
        if (Active()) set_(previous_);
    }
    PerMonitorAwareScope(const PerMonitorAwareScope&) = delete;
    PerMonitorAwareScope& operator=(const PerMonitorAwareScope&) = delete;
    // False when the system has no per-thread awareness or refused the switch.
    bool Active() const { return previous_ != nullptr; }

  private:
    SetThreadDpiAwarenessContextFunction set_;
    DPI_AWARENESS_CONTEXT previous_ = nullptr;
};

std::optional<WindowRect> OuterRect(HWND window) {
    RECT rect{};
    if (!GetWindowRect(window, &rect)) return std::nullopt;
    return WindowRect{rect.left, rect.top, rect.right, rect.bottom};
}

// The game window's rectangle in real pixels; none when it cannot be learnt.
std::optional<WindowRect> RealOuterRect(HWND window) {
    const PerMonitorAwareScope aware;
    if (!aware.Active()) return std::nullopt;
    return OuterRect(window);
}

std::mutex mappingLock;
ScreenMapping mapping;

}  // namespace

void MeasureWindowScale(WindowHandle window) {
    const HWND game = reinterpret_cast<HWND>(window);
    const std::optional<WindowRect> own = OuterRect(game);
    const std::optional<WindowRect> real = RealOuterRect(game);
    // Without both rectangles nothing is known about a stretch: read as at 100 %.
    const ScreenMapping measured = (own && real) ? ScreenMapping(*own, *real) : ScreenMapping();
    std::lock_guard lock(mappingLock);
    mapping = measured;
}

ScreenMapping CurrentScreenMapping() {
    std::lock_guard lock(mappingLock);
    return mapping;
}
