#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "desktop/desktop.h"
#include "desktop/dpi_awareness_win32.h"
#include "desktop/gdi_owners_win32.h"
#include "desktop/screen_read_plan.h"
#include "desktop/window_scale_win32.h"

namespace {

// Where the screen has real pixels at all; GetPixel answers OffScreenColour outside it.
// Measured as a per-monitor-aware thread: a DPI-unaware one is told the screen is smaller
// by the display scale (1024 x 768 of a 2048 x 1536 screen at 200 %, under Wine 10),
// while the mapped points and the reads are in real pixels.
WindowRect VirtualScreen() {
    const ThreadDpiAwareness realPixels = ThreadDpiAwareness::RealPixels();
    const std::int32_t left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const std::int32_t top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
            top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

// The screen's extent changes only with the display settings, while measuring it costs a
// switch of DPI awareness and four system metrics (0.6 ms a look under Wine): it is
// measured again at most this often.
constexpr ULONGLONG ScreenRemeasureMs = 1000;

WindowRect CurrentVirtualScreen() {
    static std::mutex lock;
    static WindowRect screen{};
    static ULONGLONG measuredAt = 0;
    static bool measured = false;
    std::lock_guard guard(lock);
    const ULONGLONG now = GetTickCount64();
    if (!measured || now - measuredAt >= ScreenRemeasureMs) {
        screen = VirtualScreen();
        measuredAt = now;
        measured = true;
    }
    return screen;
}

// A capture that keeps meeting a new frame is taken as its last copy: the rest check
// then sees a board in motion.
constexpr int CopyAttempts = 3;

// The copy of the screen is kept between captures: filling a freshly made DIB section
// costs about three blits under Wine, while a blit into one already used costs one.
// Every capture copies the same pieces, so one buffer serves them all.
class SnapshotBuffer {
  public:
    // Copies the planned pieces into the buffer, one after another. Null when GDI could
    // not, so the caller can fall back on single reads; otherwise the pixels, rows
    // plan.bufferWidth apart.
    const std::uint32_t* Copy(HDC screenDc, const ScreenReadPlan& plan) {
        if (!Fits(plan.bufferWidth, plan.bufferHeight) &&
            !Grow(plan.bufferWidth, plan.bufferHeight)) {
            return nullptr;
        }
        for (int attempt = 0; attempt < CopyAttempts; ++attempt) {
            for (const ScreenPiece& piece : plan.pieces) {
                if (!CopyPiece(screenDc, piece, piece.bufferY, WithLayered)) return nullptr;
            }
            for (std::size_t row = 0; row < plan.rowPieces; ++row) {
                const ScreenPiece& piece = plan.pieces[row];
                if (!CopyPiece(screenDc, piece, plan.recheckY + static_cast<std::int32_t>(row),
                               WithLayered)) {
                    return nullptr;
                }
            }
            GdiFlush();  // the blits may still be batched; the bits are read directly
            if (RowsHeld(plan)) break;
        }
        return dib_->Pixels();
    }

    // Copies each planned piece twice, back to back: once as the screen shows it and once
    // without layered windows, the second copy plan.bufferHeight rows further down. Null
    // when GDI could not.
    const std::uint32_t* CopyWithAndWithoutLayered(HDC screenDc, const ScreenReadPlan& plan) {
        if (!Fits(plan.bufferWidth, 2 * plan.bufferHeight) &&
            !Grow(plan.bufferWidth, 2 * plan.bufferHeight)) {
            return nullptr;
        }
        for (const ScreenPiece& piece : plan.pieces) {
            if (!CopyPiece(screenDc, piece, piece.bufferY, WithLayered) ||
                !CopyPiece(screenDc, piece, piece.bufferY + plan.bufferHeight, WithoutLayered)) {
                return nullptr;
            }
        }
        GdiFlush();
        return dib_->Pixels();
    }

    std::size_t Stride() const { return static_cast<std::size_t>(width_); }

  private:
    // CAPTUREBLT takes layered windows in, as the screen shows them; without it a copy of
    // the screen holds only the windows beneath them (BitBlt's documented behaviour).
    static constexpr DWORD WithLayered = SRCCOPY | CAPTUREBLT;
    static constexpr DWORD WithoutLayered = SRCCOPY;

    bool CopyPiece(HDC screenDc, const ScreenPiece& piece, std::int32_t bufferY, DWORD operation) {
        const WindowRect& from = piece.source;
        return BitBlt(memory_->Get(), piece.bufferX, bufferY, from.right - from.left,
                      from.bottom - from.top, screenDc, from.left, from.top, operation) != FALSE;
    }

    // The rows copied last show what they showed first: no frame came between.
    bool RowsHeld(const ScreenReadPlan& plan) const {
        const std::uint32_t* pixels = dib_->Pixels();
        for (std::size_t row = 0; row < plan.rowPieces; ++row) {
            const ScreenPiece& piece = plan.pieces[row];
            const auto length = static_cast<std::size_t>(piece.source.right - piece.source.left);
            const std::uint32_t* first =
                pixels + static_cast<std::size_t>(piece.bufferY) * Stride();
            const std::uint32_t* again =
                pixels +
                static_cast<std::size_t>(plan.recheckY + static_cast<std::int32_t>(row)) * Stride();
            if (!std::equal(first, first + length, again)) return false;
        }
        return true;
    }

    bool Fits(std::int32_t width, std::int32_t height) const {
        return selection_ && width <= width_ && height <= height_;
    }

    bool Grow(std::int32_t width, std::int32_t height) {
        // Never smaller than before, so areas of alternating shapes do not remake it.
        width = std::max(width, width_);
        height = std::max(height, height_);
        // The old bitmap must be deselected before it can be deleted.
        selection_.reset();
        dib_.reset();
        width_ = height_ = 0;
        if (!memory_) memory_.emplace(nullptr);  // compatible with the screen
        if (memory_->Get() == nullptr) {
            memory_.reset();
            return false;
        }
        dib_.emplace(memory_->Get(), width, height);
        if (dib_->Pixels() == nullptr) {
            dib_.reset();
            return false;
        }
        selection_.emplace(memory_->Get(), dib_->Get());
        if (!selection_->Selected()) {
            selection_.reset();
            dib_.reset();
            return false;
        }
        width_ = width;
        height_ = height;
        return true;
    }

    // Declared in the order of making; destroyed in reverse, selection first.
    std::optional<MemoryDc> memory_;
    std::optional<DibSection> dib_;
    std::optional<SelectScope> selection_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
};

// Cycles run one at a time but on different threads; the lock keeps the shared buffer
// and plan safe should two reads ever meet.
std::mutex snapshotLock;
SnapshotBuffer snapshot;

// Copies the planned pieces and answers every point from the copy. False when GDI could
// not make the copy.
bool ReadFromSnapshot(HDC screenDc, const ScreenReadPlan& plan, std::span<ColourValue> colours) {
    const std::uint32_t* pixels = snapshot.Copy(screenDc, plan);
    if (pixels == nullptr) return false;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const std::int64_t at = plan.pointIndex[i];
        if (at < 0) {
            colours[i] = OffScreenColour;
            continue;
        }
        // The buffer may be wider than this plan's rows.
        const auto row = static_cast<std::size_t>(at / plan.bufferWidth);
        const auto column = static_cast<std::size_t>(at % plan.bufferWidth);
        colours[i] = ColourFromDibPixel(pixels[row * snapshot.Stride() + column]);
    }
    return true;
}

// Every capture reads the same points until the game moves or the screen changes, and
// planning the copy costs more than the copy itself: the last plan is kept.
struct KeptPlan {
    std::vector<std::int32_t> xs;
    std::vector<std::int32_t> ys;
    WindowRect screen;
    ScreenReadPlan plan;
};

const ScreenReadPlan& PlanFor(std::span<const std::int32_t> xs, std::span<const std::int32_t> ys,
                              const WindowRect& screen) {
    static KeptPlan kept;
    if (!std::ranges::equal(xs, kept.xs) || !std::ranges::equal(ys, kept.ys) ||
        screen != kept.screen) {
        kept = {
            {xs.begin(), xs.end()}, {ys.begin(), ys.end()}, screen, PlanScreenRead(xs, ys, screen)};
    }
    return kept.plan;
}

// Reads point by point; false when not one point on the screen could be read.
bool ReadPointByPoint(HDC dc, std::span<const std::int32_t> xs, std::span<const std::int32_t> ys,
                      const ScreenReadPlan& plan, std::span<ColourValue> colours) {
    bool anyRead = false;
    bool anyOnScreen = false;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        colours[i] = GetPixel(dc, xs[i], ys[i]);
        if (plan.pointIndex[i] < 0) continue;
        anyOnScreen = true;
        anyRead = anyRead || colours[i] != CLR_INVALID;
    }
    return anyRead || !anyOnScreen;
}

// Reads at real screen pixels, after the points have been mapped.
bool ReadRealPixels(HDC dc, std::span<const std::int32_t> xs, std::span<const std::int32_t> ys,
                    std::span<ColourValue> colours) {
    std::lock_guard lock(snapshotLock);
    const ScreenReadPlan& plan = PlanFor(xs, ys, CurrentVirtualScreen());
    if (plan.pieces.empty()) {
        std::fill(colours.begin(), colours.end(), OffScreenColour);
        return true;
    }
    if (ReadFromSnapshot(dc, plan, colours)) return true;
    return ReadPointByPoint(dc, xs, ys, plan, colours);
}

bool RealPixelsUnchangedByLayered(HDC dc, std::span<const std::int32_t> xs,
                                  std::span<const std::int32_t> ys) {
    std::lock_guard lock(snapshotLock);
    const ScreenReadPlan& plan = PlanFor(xs, ys, CurrentVirtualScreen());
    const std::uint32_t* pixels = snapshot.CopyWithAndWithoutLayered(dc, plan);
    // Without the copies nothing tells the two apart: what shows counts as cover.
    if (pixels == nullptr) return plan.pieces.empty();
    const std::size_t beneath = static_cast<std::size_t>(plan.bufferHeight) * snapshot.Stride();
    for (const std::int64_t at : plan.pointIndex) {
        if (at < 0) continue;
        const auto row = static_cast<std::size_t>(at / plan.bufferWidth);
        const auto column = static_cast<std::size_t>(at % plan.bufferWidth);
        const std::size_t index = row * snapshot.Stride() + column;
        if (pixels[index] != pixels[beneath + index]) return false;
    }
    return true;
}

// The game's points mapped to real screen pixels.
struct RealPoints {
    std::vector<std::int32_t> xs;
    std::vector<std::int32_t> ys;
};

RealPoints MapToRealPixels(std::span<const std::int32_t> xs, std::span<const std::int32_t> ys) {
    const ScreenMapping mapping = CurrentScreenMapping();
    RealPoints real{std::vector<std::int32_t>(xs.size()), std::vector<std::int32_t>(ys.size())};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        real.xs[i] = mapping.MapX(xs[i]);
        real.ys[i] = mapping.MapY(ys[i]);
    }
    return real;
}

}  // namespace

// Points come in the game window's own units; a screen DC answers in real pixels, which
// a display scale makes differ (see window_scale_win32.cpp). At 100 % the mapping gives
// every point back unchanged.
ColourValue ReadScreenPixel(DeviceContext dc, std::int32_t x, std::int32_t y) {
    const ScreenMapping mapping = CurrentScreenMapping();
    return GetPixel(reinterpret_cast<HDC>(dc), mapping.MapX(x), mapping.MapY(y));
}

bool ReadScreenPixels(DeviceContext dc, std::span<const std::int32_t> xs,
                      std::span<const std::int32_t> ys, std::span<ColourValue> colours) {
    const RealPoints real = MapToRealPixels(xs, ys);
    return ReadRealPixels(reinterpret_cast<HDC>(dc), real.xs, real.ys, colours);
}

bool LayeredWindowsLeaveUnchanged(DeviceContext dc, std::span<const std::int32_t> xs,
                                  std::span<const std::int32_t> ys) {
    const RealPoints real = MapToRealPixels(xs, ys);
    return RealPixelsUnchangedByLayered(reinterpret_cast<HDC>(dc), real.xs, real.ys);
}
