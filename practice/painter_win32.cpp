#include "painter_win32.h"

#include <algorithm>
#include <string>

#include "desktop/gdi_owners_win32.h"
#include "floaters.h"
#include "palette.h"
#include "picture.h"

namespace practice {
namespace {

constexpr int kPanelLeft = 24;
constexpr int kPanelTop = 24;
constexpr int kPanelWidth = 220;
constexpr int kPanelLineHeight = 30;
constexpr int kMillisecondsPerSecond = 1000;
constexpr int kSecondsPerMinute = 60;
constexpr int kButtonTextHeight = 40;
constexpr int kRedBlueShift = 16;  // from the low byte to the third and back
constexpr std::uint32_t kGreenMask = 0x00FF00;
constexpr std::uint32_t kChannelMask = 0xFF;

RECT ToRect(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

void Fill(HDC dc, const RECT& rect, std::uint32_t colour) {
    const GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FillRect(dc, &rect, brush.Get());
}

// A DIB pixel holds red and blue the other way round from a COLORREF.
std::uint32_t DibColour(std::uint32_t colour) {
    return ((colour & kChannelMask) << kRedBlueShift) | (colour & kGreenMask) |
           ((colour >> kRedBlueShift) & kChannelMask);
}

void PanelLine(HDC dc, int line, const std::wstring& text) {
    RECT rect{kPanelLeft, kPanelTop + line * kPanelLineHeight, kPanelLeft + kPanelWidth,
              kPanelTop + (line + 1) * kPanelLineHeight};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

void PaintPanel(HDC dc, const Session& session, std::uint64_t nowMs, const Fonts& fonts) {
    const SelectScope font(dc, fonts.large);
    int line = 0;
    PanelLine(dc, line++, L"Quelmar practice");
    PanelLine(dc, line++, L"Score: " + std::to_wstring(session.Score()));
    PanelLine(dc, line++, L"Moves: " + std::to_wstring(session.Moves()));
    PanelLine(dc, line++, L"Round: " + std::to_wstring(session.Round()));
    if (const auto left = session.RoundTimeLeft(nowMs)) {
        const auto seconds =
            static_cast<int>((*left + kMillisecondsPerSecond - 1) / kMillisecondsPerSecond);
        std::wstring secondsText = std::to_wstring(seconds % kSecondsPerMinute);
        if (secondsText.size() < 2) secondsText = L"0" + secondsText;
        PanelLine(dc, line++,
                  L"Time: " + std::to_wstring(seconds / kSecondsPerMinute) + L":" + secondsText);
    }
}

void PaintBoard(const DibPixels& pixels, Canvas& canvas, const Session& session, Frame frame,
                std::uint64_t nowMs) {
    canvas.Cover(BoardRect(frame));
    DrawBoard(canvas, session.Picture(frame, nowMs), frame);
    const Rect& area = canvas.Area();
    const Rect shown = Intersection(area, {0, 0, pixels.width, pixels.height});
    if (shown.Empty()) return;
    const int width = area.right - area.left;
    for (int y = shown.top; y < shown.bottom; ++y) {
        const std::uint32_t* from =
            &canvas.Pixels()[static_cast<size_t>(y - area.top) * width + (shown.left - area.left)];
        std::uint32_t* to = &pixels.bits[static_cast<size_t>(y) * pixels.width + shown.left];
        std::transform(from, from + (shown.right - shown.left), to, DibColour);
    }
}

// Keeps what is drawn while it lives inside a rectangle, and gives the DC its clipping back.
class ClipScope {
  public:
    ClipScope(HDC dc, const RECT& rect) : dc_(dc), saved_(SaveDC(dc)) {
        IntersectClipRect(dc_, rect.left, rect.top, rect.right, rect.bottom);
    }
    ~ClipScope() {
        if (saved_ != 0) RestoreDC(dc_, saved_);
    }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

  private:
    HDC dc_;
    int saved_;
};

// A score text: its outline drawn around it first, then the text itself.
void PaintScoreText(HDC dc, const FloatingText& text) {
    const std::wstring label(text.label.begin(), text.label.end());
    const auto draw = [&](int dx, int dy, std::uint32_t colour) {
        RECT box{text.box.left + dx, text.box.top + dy, text.box.right + dx, text.box.bottom + dy};
        SetTextColor(dc, colour);
        DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &box,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    };
    for (int dy = -kScoreTextOutlineWidth; dy <= kScoreTextOutlineWidth; ++dy) {
        for (int dx = -kScoreTextOutlineWidth; dx <= kScoreTextOutlineWidth; ++dx) {
            if (dx != 0 || dy != 0) draw(dx, dy, kScoreTextOutline);
        }
    }
    draw(0, 0, text.colour);
}

// Floaters go over everything on the board, cut to its area.
void PaintFloaters(HDC dc, const FloaterPicture& floaters, Frame frame, const Fonts& fonts) {
    if (floaters.texts.empty() && floaters.sparks.empty() && floaters.lightBand.empty()) return;
    const ClipScope clip(dc, ToRect(BoardRect(frame)));
    for (const ColourRect& piece : floaters.lightBand) Fill(dc, ToRect(piece.rect), piece.colour);
    for (const ColourRect& piece : floaters.sparks) Fill(dc, ToRect(piece.rect), piece.colour);
    const SelectScope font(dc, fonts.floater);
    for (const FloatingText& text : floaters.texts) PaintScoreText(dc, text);
}

void PaintReadyButton(HDC dc, Frame frame, const Fonts& fonts) {
    const RECT button = ToRect(ReadyButtonRect(frame));
    Fill(dc, button, kReadyColour);
    // Text sits in a band across the middle, away from the probe point near the top.
    const int middle = (button.top + button.bottom) / 2;
    RECT title{button.left, middle - kButtonTextHeight, button.right, middle};
    RECT hint{button.left, middle, button.right, middle + kButtonTextHeight};
    {
        const SelectScope font(dc, fonts.large);
        DrawTextW(dc, L"READY", -1, &title, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    const SelectScope font(dc, fonts.small);
    DrawTextW(dc, L"click to start", -1, &hint,
              DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

}  // namespace

void PaintGame(HDC dc, const DibPixels& pixels, Canvas& canvas, const Session& session, Frame frame,
               std::uint64_t nowMs, const Fonts& fonts) {
    Fill(dc, {0, 0, pixels.width, pixels.height}, kBackgroundColour);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kTextColour);
    PaintPanel(dc, session, nowMs, fonts);
    if (session.ShowingReady()) {
        PaintReadyButton(dc, frame, fonts);
    } else {
        // GDI may still hold drawing back; it must land before the memory is written.
        GdiFlush();
        PaintBoard(pixels, canvas, session, frame, nowMs);
        PaintFloaters(dc, session.FloatersAt(frame, nowMs), frame, fonts);
    }
}

}  // namespace practice
