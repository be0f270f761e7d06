#include "desktop/dpi_awareness_win32.h"

namespace {

using SetThreadContextFunction = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);
using GetWindowContextFunction = DPI_AWARENESS_CONTEXT(WINAPI*)(HWND);

// Looked up at run time: older systems lack these calls, and the program must still start
// there.
template <typename Function>
Function FromUser32(const char* name) {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (user32 == nullptr) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user32, name)));
}

SetThreadContextFunction SetThreadContext() {
    static const auto function =
        FromUser32<SetThreadContextFunction>("SetThreadDpiAwarenessContext");
    return function;
}

}  // namespace

ThreadDpiAwareness::ThreadDpiAwareness(DPI_AWARENESS_CONTEXT wanted) {
    // A null context or a missing call leaves the thread as it is.
    if (wanted != nullptr && SetThreadContext() != nullptr) previous_ = SetThreadContext()(wanted);
}

ThreadDpiAwareness::~ThreadDpiAwareness() {
    // The context being put back was the thread's own a moment ago; its return value
    // (the one being left) is of no further use.
    if (Active()) static_cast<void>(SetThreadContext()(previous_));
}

ThreadDpiAwareness ThreadDpiAwareness::RealPixels() {
    return ThreadDpiAwareness(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
}

ThreadDpiAwareness ThreadDpiAwareness::OfWindow(HWND window) {
    static const auto windowContext =
        FromUser32<GetWindowContextFunction>("GetWindowDpiAwarenessContext");
    // Null for a window that has gone: the thread then stays as it is.
    return ThreadDpiAwareness(windowContext != nullptr ? windowContext(window) : nullptr);
}
