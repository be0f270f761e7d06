#pragma once
// The thin platform layer: every call the core makes to the desktop, the control
// window's buttons, threads, time and the process. One Win32 implementation and
// one fake for native tests provide these functions; the build links one of them.

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct OpaqueWindow;
struct OpaqueDeviceContext;
using WindowHandle = OpaqueWindow*;
using DeviceContext = OpaqueDeviceContext*;

// A screen colour as the Windows pixel read returns it: 0x00BBGGRR.
using ColourValue = std::uint32_t;
// What a pixel read gives for a point off the screen.
inline constexpr ColourValue OffScreenColour = 0xFFFFFFFFu;

// A window's outer rectangle in screen coordinates, in the window's own units (at a
// display scale above 100 % a DPI-unaware window's units are stretched on the screen).
struct WindowRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

// --- Desktop operations -----------------------------------------------------------

// A device context of the whole screen, and its release; null when the system gives
// none (the screen cannot be read then).
DeviceContext GetScreenDc();
void ReleaseScreenDc(DeviceContext dc);

// The top-level window whose whole title equals the UTF-8 text, letter case ignored,
// of any class; null when there is none.
WindowHandle FindWindowByTitle(const char* utf8Title);

bool WindowExists(WindowHandle window);     // false once the window has been destroyed
bool IsWindowVisible(WindowHandle window);  // a minimised window counts as visible
bool IsWindowMinimised(WindowHandle window);
// Whether the window's thread takes its messages: it is asked to handle one that does
// nothing, and waited for at most limitMs. Everything asked of it before has then been
// done. A window that has gone counts as answering; a look finds it gone.
bool WindowAnswers(WindowHandle window, int limitMs);
// Asks the window's thread, without waiting, to handle a message that does nothing;
// AskedWindowAnswered then tells, also without waiting, whether it has, and so done
// everything asked of it before. One ask at a time: a new one forgets the one before. The
// answer is taken in by the asking thread's message loop, so only the control window's
// thread asks. A window that has gone counts as answering.
void AskWindow(WindowHandle window);
bool AskedWindowAnswered();
// These ask the window's thread and return without waiting, so that a game that does not
// answer never holds the caller; WindowAnswers waits for them to have been done.
void RestoreWindow(WindowHandle window);  // from minimised or maximised
void RaiseWindow(WindowHandle window);
// The window's outer rectangle; nothing when it cannot be read (the window has gone).
std::optional<WindowRect> ReadWindowRect(WindowHandle window);
// The same rectangle in the helper's own units, those of the control window and the work
// area; they differ from the window's own when it declares DPI awareness and the helper
// does not.
std::optional<WindowRect> ReadWindowRectInHelperUnits(WindowHandle window);
// Places the window's outer rectangle, in the window's own units; without waiting, as above.
void MoveWindowTo(WindowHandle window, std::int32_t left, std::int32_t top, std::int32_t width,
                  std::int32_t height);
// Has the window repaint all of itself; returns once it has, or after a bounded wait for
// a window that does not answer.
void RepaintWindow(WindowHandle window);

// What stands in front of a window over an area of it (the window's own units, right and
// bottom excluded).
enum class AreaCover {
    None,     // nothing that shows: the screen shows the window itself there
    Layered,  // only layered windows that may be clear there: what the screen shows decides
    Shown,    // a window that shows something there
};
AreaCover CoverOverArea(WindowHandle window, const WindowRect& area);

// Learns how the screen shows the window: sample points are given in the window's own
// units, which a display scale may stretch into more screen pixels. Every later pixel
// read maps its points by what was learnt here. Called at every Start.
void MeasureWindowScale(WindowHandle window);

// One screen pixel; OffScreenColour for a point off the screen.
ColourValue ReadScreenPixel(DeviceContext dc, std::int32_t x, std::int32_t y);

// Many screen pixels, each exactly what ReadScreenPixel would give for that point,
// copied from the screen within the call: rows and columns with many points as strips
// one after another (within about a millisecond), the rest as one rectangle. The three
// spans have the same length.
// False when the screen could not be read at all; the colours are then OffScreenColour.
bool ReadScreenPixels(DeviceContext dc, std::span<const std::int32_t> xs,
                      std::span<const std::int32_t> ys, std::span<ColourValue> colours);

// True when layered windows change none of the points: each reads the same with them as
// what the windows beneath them show. The two pictures are taken back to back.
bool LayeredWindowsLeaveUnchanged(DeviceContext dc, std::span<const std::int32_t> xs,
                                  std::span<const std::int32_t> ys);

// How a window's device context counts its pixels. At a display scale a stretched
// window's context may count in the window's own units (as the window paints) or in real
// screen pixels (as Wine 10 gives another program's window).
enum class PictureUnits { Own, Real };

// The window's own picture at screen points given in its own units, read from its device
// context counted in the units given; false when it could not be read. Where the system
// keeps each window's picture apart (desktop composition), that is the window's picture
// whatever lies over it; where it does not, the pixels of it that the screen shows, and
// none where another window shows. A window drawn past the system's back (Direct3D) may
// read as black.
bool ReadWindowPixels(WindowHandle window, PictureUnits units, std::span<const std::int32_t> xs,
                      std::span<const std::int32_t> ys, std::span<ColourValue> colours);

enum class PostOutcome {
    Queued,
    Refused,  // the window's process runs with higher rights and rejects ours
    Lost,     // the window has gone, or its queue is full
};
// Queues a message for the window's thread and returns at once.
PostOutcome PostWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                              std::intptr_t lParam);

// --- The real pointer -------------------------------------------------------------------

// A place on the screen in real pixels, as the system keeps the pointer's.
struct PointerPlace {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const PointerPlace&, const PointerPlace&) = default;
};
// Where the pointer is; nothing when the system does not tell (a secure desktop in front).
std::optional<PointerPlace> ReadPointer();
// The real pixel that shows the screen point (x, y) given in the game's own units, as the
// sample points are: the pixel a read of that point reads.
PointerPlace PointerPlaceOf(std::int32_t x, std::int32_t y);
// Puts the pointer at a place; false when the system refused.
bool PutPointer(PointerPlace place);
// Presses or releases the primary mouse button where the pointer is, as the user's hand
// would; false when the system refused (input blocked, or a window of higher rights in
// front).
bool SendPrimaryButton(bool down);
// Whether the user holds a mouse button down now.
bool MouseButtonHeld();
// Makes the window the one that takes the user's input. The system may refuse, while
// another program has the user's last input; a real click on the window makes it so anyway.
void BringToForeground(WindowHandle window);

// --- Control window and events --------------------------------------------------------

// Claims the right to run for this user's session; false when another copy of the
// helper holds it.
bool ClaimSingleInstance();
// Brings the other copy's control window to the front, once it shows.
void ShowOtherInstance();

// Prepares the windowing system, and the handling of a failed allocation: the platform's
// message, then the end of the process with exit code -1.
void InitWindowing();
// Creates and shows the control window with all its controls; false when the system
// refused any of them, the reason kept for ShowStartupFailure.
bool CreateControlWindow();
// Opens the board view beside the control window, as its menu item does; on the control
// window's thread.
void OpenBoardView();
// Tells the user that the program could not start, and why, in the system's words.
void ShowStartupFailure();
// Runs the message loop until the program ends.
void RunMessageLoop();

// Dispatches the calling thread's waiting messages, except a quit message, and returns
// as soon as none is left, never waiting. A thread without windows finds nothing.
void ProcessPendingEvents();

// The control window's outer rectangle, and moving it without changing its size.
WindowRect ReadControlWindowRect();
void MoveControlWindow(std::int32_t left, std::int32_t top);
// The part of a monitor that windows may use, without the task bar: of the monitor that
// shows most of the rectangle, or the nearest one (helper's units).
WindowRect ReadWorkAreaAround(const WindowRect& rect);

// Tell the control window, from any thread and without waiting, that the chain of cycles
// has ended, or that the status has changed; it answers on its own thread with
// OnChainEnded or OnStatusChanged. The control window also calls OnPanelTick twice a
// second, in case a message was lost.
void PostChainEnded();
void PostStatusChanged();
// Tell the control window, the same way, that the board view has a new reading to show;
// it answers with OnBoardReadingChanged.
void PostBoardReadingChanged();

// --- The start/stop hotkey ----------------------------------------------------------------

// Windows' own modifier bits, so a combination passes to the system unchanged.
inline constexpr std::uint32_t AltModifier = 0x1;
inline constexpr std::uint32_t ControlModifier = 0x2;
inline constexpr std::uint32_t ShiftModifier = 0x4;
inline constexpr std::uint32_t WinModifier = 0x8;

// Modifier keys held with one key, given by its Windows virtual-key code.
struct KeyCombination {
    std::uint32_t modifiers = 0;
    std::uint32_t key = 0;
    friend bool operator==(const KeyCombination&, const KeyCombination&) = default;
};

// Makes the combination, pressed wherever the focus is, call OnHotkeyPressed on the
// control window's thread; false when the system refuses it (another program holds it).
// One combination at a time: the one held is given back first.
bool RegisterStartStopHotkey(KeyCombination combination);
void UnregisterStartStopHotkey();

// --- The settings file ----------------------------------------------------------------------

// The settings file next to the program, so that they travel with an unpacked zip.
enum class FileRead { Missing, Read, Unreadable };
FileRead ReadSettingsFile(std::string& text);
// Replaces the file as a whole, so that a failed write leaves the old one; false when
// it could not be written (a folder the user may not write to).
bool WriteSettingsFile(std::string_view text);

// Asks the shell to open a web address in the default browser; the result is ignored.
void OpenWebAddress(const char* address);

// --- Threads, time and the process ------------------------------------------------------

// Starts a thread that runs work and ends; nothing waits for it. False when no thread
// could be started.
bool StartDetachedThread(void (*work)());

void SleepMilliseconds(int milliseconds);
// A steady clock in milliseconds from an arbitrary start, fine enough to time the
// frames of an animation.
std::int64_t SteadyMilliseconds();
// The time of something that has not happened since Start.
inline constexpr std::int64_t NotSinceStart = std::numeric_limits<std::int64_t>::min();

// The orderly end: runs the registered clean-up once, then ends the process with the
// exit code. Nothing after the call runs.
void RegisterExitCleanup(void (*cleanup)());
void EndProcess(int exitCode);
