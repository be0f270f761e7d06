#include "painter_win32.h"

#include <string>

#include "desktop/gdi_owners_win32.h"
#include "palette.h"

namespace practice {
namespace {

constexpr int kSelectionWidth = 3;
constexpr int kPanelLeft = 24;
constexpr int kPanelTop = 24;
constexpr int kPanelWidth = 220;
constexpr int kPanelLineHeight = 30;
constexpr int kMillisecondsPerSecond = 1000;
constexpr int kSecondsPerMinute = 60;
constexpr int kButtonTextHeight = 40;

RECT ToRect(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

void Fill(HDC dc, const RECT& rect, std::uint32_t colour) {
    const GdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FillRect(dc, &rect, brush.Get());
}

// A ring inside the tile's edge, clear of the points where the helper samples.
void MarkSelection(HDC dc, const RECT& tile) {
    const int w = kSelectionWidth;
    Fill(dc, {tile.left, tile.top, tile.right, tile.top + w}, kSelectionColour);
    Fill(dc, {tile.left, tile.bottom - w, tile.right, tile.bottom}, kSelectionColour);
    Fill(dc, {tile.left, tile.top, tile.left + w, tile.bottom}, kSelectionColour);
    Fill(dc, {tile.right - w, tile.top, tile.right, tile.bottom}, kSelectionColour);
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

void PaintBoard(HDC dc, const Session& session, Frame frame) {
    Fill(dc, ToRect(BoardRect(frame)), kBoardFrameColour);
    for (const TileSprite& tile : session.Tiles(frame)) Fill(dc, ToRect(tile.rect), tile.colour);
    if (const auto selected = session.Selection(); selected && !session.Animating()) {
        MarkSelection(dc, ToRect(TileRect(*selected, frame)));
    }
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

void PaintGame(HDC dc, const RECT& client, const Session& session, Frame frame, std::uint64_t nowMs,
               const Fonts& fonts) {
    Fill(dc, client, kBackgroundColour);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kTextColour);
    PaintPanel(dc, session, nowMs, fonts);
    if (session.ShowingReady()) {
        PaintReadyButton(dc, frame, fonts);
    } else {
        PaintBoard(dc, session, frame);
    }
}

}  // namespace practice
