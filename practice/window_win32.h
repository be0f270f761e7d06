#pragma once
// The practice game's top-level window: turns messages into session calls, keeps the
// timer for animation and rounds, and paints.

#include <windows.h>

#include <cstdint>

#include "desktop/gdi_owners_win32.h"
#include "layout.h"
#include "options.h"
#include "painter_win32.h"
#include "picture.h"
#include "session.h"

namespace practice {

class PracticeWindow {
  public:
    explicit PracticeWindow(Session& session);
    PracticeWindow(const PracticeWindow&) = delete;
    PracticeWindow& operator=(const PracticeWindow&) = delete;

    // Creates and shows the window; false when that failed.
    bool Create(HINSTANCE instance, const Options& options);
    // How the message being dispatched reached the queue; set by the message loop.
    void SetSource(MessageSource source) { source_ = source; }

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // The client origin's offset from the outer corner, as the window has it now.
    Frame CurrentFrame();
    // The cursor's position in client coordinates, packed as a mouse message's lParam.
    LPARAM CursorInClient() const;
    void LogPlacement();
    // Paints now and sets the timer for the session's next wake.
    void Refresh();
    void ScheduleTick();
    void Paint();
    // The requests of requests.h.
    void Hang();
    void ShowBlack();
    void EndBlack();

    Session& session_;
    HWND window_ = nullptr;
    int hangSeconds_ = 0;
    int blackSeconds_ = 0;
    UINT clickMessage_ = WM_LBUTTONDOWN;  // the button message that plays (--click-on)
    bool black_ = false;
    MessageSource source_ = MessageSource::kOther;
    // Clicks take the cursor's own position (--reads-cursor).
    bool readsCursor_ = false;
    Frame frame_{};
    RECT loggedOuter_{};
    Frame loggedFrame_{-1, -1};
    GdiObject<HFONT> largeFont_;
    GdiObject<HFONT> smallFont_;
    GdiObject<HFONT> floaterFont_;
    Canvas canvas_;  // the board's pixels, reused from paint to paint
};

}  // namespace practice
