#pragma once
// Control over the fake desktop that native tests link instead of Win32: a screen of
// pixels, a list of windows, a record of posted messages, sleeps and button states.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/desktop.h"

namespace fake {

// How a window lets what lies behind it show through.
enum class Layering {
    None,           // an ordinary window: it shows over everything behind it
    ClearByAlpha,   // layered with a constant alpha of 0: on Windows it shows nothing
    ColourKey,      // layered with a colour key: it shows its pixels not of the key
    PerPixelAlpha,  // layered with per-pixel alpha: it shows its pixels not fully clear
};

struct Window {
    std::string title;
    WindowRect rect;
    bool visible = true;
    bool minimised = false;
    bool closed = false;
    int raised = 0;     // times raised
    int restored = 0;   // times restored
    int moved = 0;      // times moved
    int repainted = 0;  // times asked to repaint, moves not counted
    int zOrder = 0;     // the highest is in front
    Layering layering = Layering::None;
    bool clickThrough = false;
    // The window's units beside the helper's, in percent: 150 for a window that declares
    // DPI awareness on a screen at 150 %.
    int unitsPercent = 100;
    // A window that keeps its place when moved, as some games do.
    bool keepsPlace = false;
    // False while its thread takes no messages (a game busy loading, or hung).
    bool answers = true;
    // A game that hangs on being moved, answering no message after it.
    bool hangsWhenMoved = false;
};

struct PostedMessage {
    WindowHandle window;
    std::uint32_t message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
};

// A press or a release of the real mouse's primary button, and where the pointer stood.
struct ButtonPress {
    PointerPlace place;
    bool down;
    friend bool operator==(const ButtonPress&, const ButtonPress&) = default;
};
// Where the pointer rests until someone moves it: off the game's board.
inline constexpr PointerPlace PointerRestingPlace{900, 700};

// How StartDetachedThread behaves: queue the work for the test to run, run it on a
// real detached thread, or fail to start a thread.
enum class ThreadMode { Queued, Real, Failing };

// Back to an empty desktop: no windows, a black 1024 x 768 screen, nothing recorded.
void Reset();

WindowHandle AddWindow(const std::string& title, WindowRect rect, bool visible = true,
                       bool minimised = false);
Window WindowState(WindowHandle window);
void CloseWindow(WindowHandle window);
// What the user may do to a window while the helper plays.
void SetWindowRect(WindowHandle window, WindowRect rect);
void SetMinimised(WindowHandle window, bool minimised);
void SetAnswering(WindowHandle window, bool answers);
void HangWhenMoved(WindowHandle window);
// How long callers waited on windows that did not answer, in all: the limits of those
// waits, since the fake never really waits.
int AnswerWaitMs();
// How often a window was asked without waiting.
int WindowAsks();
void SetWindowUnits(WindowHandle window, int percent);
void KeepPlace(WindowHandle window);

// A layered window in front of all others, showing nothing until pixels are painted on it.
WindowHandle AddLayeredWindow(const std::string& title, WindowRect rect, Layering layering,
                              bool clickThrough = false);
// A pixel a layered window shows over what lies behind it: the screen shows it instead.
void PaintOnLayeredWindow(WindowHandle window, std::int32_t x, std::int32_t y, ColourValue colour);
// As under Wine: every copy of the screen holds the layered windows.
void CopyLayeredAlways();
// As a game drawn by Direct3D: its device context reads black.
void MakeWindowPictureBlack(WindowHandle window);

// The main monitor, at the origin; its size is also the work area's.
void SetScreenSize(std::int32_t width, std::int32_t height);
// One more monitor, whose pixels the screen then has too: left of or above the main one
// its coordinates are negative.
void AddMonitor(WindowRect bounds);
void SetPixel(std::int32_t x, std::int32_t y, ColourValue colour);
int PixelReads();  // single reads and points read in batches, together

std::vector<PostedMessage> PostedMessages();
// Every later post is refused, as a game with higher rights refuses them.
void RefusePosts();
// The user's hand on the real mouse: moving the pointer, holding a button down.
void MovePointerByHand(PointerPlace place);
void HoldButtonByHand(bool held);
// Input sent as the user's is refused from now on, as a game of higher rights refuses it.
void RefuseInput();
std::vector<ButtonPress> ButtonPresses();
WindowHandle ForegroundWindow();
std::vector<int> Sleeps();  // milliseconds, in call order; the fake never really sleeps

// The fake steady clock: it moves only by sleeps and by this call.
void AdvanceClock(std::int64_t milliseconds);

// The control window; it starts centred on a 1024 x 768 screen.
WindowRect ControlWindowRect();
void SetControlWindowRect(WindowRect rect);

// The system refuses to create the control window or one of its controls; start-up must
// say so.
void FailControlWindow();
bool ControlWindowShown();
int StartupFailuresShown();
int MessageLoopsRun();

bool StartButtonEnabled();
bool StopButtonEnabled();

// How often the end of a chain, and a change of status, were posted to the control
// window, and what its status line says.
int ChainEndedPosts();
int StatusChangedPosts();
int BoardReadingPosts();  // new readings left for the board view
int BoardViewOpens();     // times the board view was opened by the helper itself
std::string StatusText();
std::string SessionText();  // the line under it
std::string PanelHint();    // the tooltip over the panel

bool AutoReadyTicked();  // as set by the helper, not by clicks

// Another program holds the combination: registering it fails.
void TakeHotkeyElsewhere(KeyCombination combination);
// The start/stop hotkey the helper holds now.
std::optional<KeyCombination> HotkeyHeld();

// The settings file: its text, or none; a file that cannot be read; a folder that cannot
// be written; how often a write was tried.
void SetSettingsFile(std::optional<std::string> text);
std::optional<std::string> SettingsFile();
void MakeSettingsUnreadable();
void MakeSettingsFolderReadOnly();
int SettingsWrites();

// Another copy of the helper runs: this one cannot claim the session.
void RunOtherInstance();
int OtherInstanceShown();

// Called from every ProcessPendingEvents, like the events a user would cause.
void SetPendingEventsHook(std::function<void()> hook);
// Called when the helper asks a window to repaint, as the game then paints what it shows.
void SetRepaintHook(std::function<void()> hook);
int PendingEventsCalls();

void SetThreadMode(ThreadMode mode);
int ThreadsStarted();
// Queued mode: runs the oldest queued thread's work on the calling thread.
bool RunQueuedThread();
int QueuedThreads();
// Real mode: waits until every started thread has finished.
void WaitForThreads();

std::vector<std::string> OpenedAddresses();

// The system gives no screen device context from now on; or every read fails.
void FailScreenDc();
void FailScreenReads(bool failing);
int ScreenDcsAcquired();
int ScreenDcsReleased();

// The orderly end is recorded, not performed: the clean-up runs, the code is kept.
std::optional<int> ExitCode();

}  // namespace fake
