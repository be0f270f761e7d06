#pragma once
// Switches the calling thread's DPI awareness for one scope and puts the old one back.
// The helper itself declares no awareness: rectangles, moves and points are in 96-DPI
// units for it. A display scale makes those differ from real pixels, and from the own
// units of a game that declares awareness itself; a thread that takes on the right
// awareness for one call works in the units that call needs.

#include <windows.h>

class ThreadDpiAwareness {
  public:
    // As a per-monitor-aware program: window rectangles in real screen pixels.
    static ThreadDpiAwareness RealPixels();
    // As the window's own program: its rectangle and its moves in its own units.
    static ThreadDpiAwareness OfWindow(HWND window);

    ~ThreadDpiAwareness();
    ThreadDpiAwareness(const ThreadDpiAwareness&) = delete;
    ThreadDpiAwareness& operator=(const ThreadDpiAwareness&) = delete;

    // False when the system has no per-thread awareness (before Windows 10 1607) or
    // refused the switch: the thread then works in the helper's own units.
    bool Active() const { return previous_ != nullptr; }

  private:
    explicit ThreadDpiAwareness(DPI_AWARENESS_CONTEXT wanted);
    DPI_AWARENESS_CONTEXT previous_ = nullptr;
};
