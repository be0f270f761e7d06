#pragma once
// The line under the panel's buttons that says what the helper is doing. Cycles report
// from their own threads; the panel shows the report on its thread.

#include <cstdint>
#include <string>

#include "desktop/desktop.h"

enum class HelperStatus : std::int32_t {
    Idle,
    Playing,              // with the moves played since Start, and where the game stands
    WaitingForRest,       // the board has not held still for a while
    MovesRefused,         // the game left every move of the board shown unanswered
    NoMoveFound,          // the board has rested a while without a move to play
    GameOutOfView,        // covered, minimised or moved
    GameNotAnswering,     // the game takes no messages: busy or hung
    BoardUnreadable,      // every cell reads one colour: the game draws past screen reads
    NoGameWindow,         // Start found no game
    GameClosed,           // the game went while the helper played
    ClicksRefused,        // the game runs with higher rights than the helper
    WaitingForMouse,      // clicks go by the real mouse, and the user's hand is on it
    PostedClicksIgnored,  // the game has taken no posted click: it wants the real mouse
    ScreenUnreadable,     // the system gives no picture of the screen; kept last
};

// What the panel tells of itself, not of play. Shown instead of the status until the panel
// has news of play (Start, the end of a chain); one that comes during play is shown for
// a few seconds.
enum class PanelNotice : std::int32_t {
    None,
    HotkeyTaken,             // another program holds the start/stop hotkey
    SettingsInvalid,         // the settings file could not be read, or made no sense
    SettingsKeptForSession,  // the settings file could not be written; kept last
};

// A new run: no move played and nothing posted yet; whether the game stands where it
// was placed.
void ResetStatus(bool gameNotPlaced);

// The status recorded last, and its text; from any thread.
HelperStatus CurrentStatus();
std::string CurrentStatusText();
// Records the status without showing it: the panel shows it when next told to, as at the
// end of a chain, which the panel learns of by a message of its own.
void RecordStatus(HelperStatus status);
// The moves played since Start, and counting one more; from any thread.
std::int32_t MovesPlayed();
void CountMovePlayed();
// The notice the line shows now, and its text; on the panel's thread.
PanelNotice ShownNotice();
const std::string& ShownStatusText();
// As at start-up: idle, no notice, nothing shown.
void ResetStatusLine();

// The line's text for a status, in UTF-8.
std::string StatusText(HelperStatus status, std::int32_t movesPlayed, bool gameNotPlaced);
// The line's text for a notice; hotkey for the one that names it.
std::string NoticeText(PanelNotice notice, KeyCombination hotkey);

// Records the status, from any thread. A change is posted to the panel, but no more often
// than a few times a second: a later report passes on what was held back.
void ReportStatus(HelperStatus status);
// Records the status and shows it at once, in place of any notice; on the panel's thread
// only.
void ShowStatusNow(HelperStatus status);
// Shows the notice, or the recorded status, if the line does not say it yet; on the
// panel's thread only.
void ShowStatus();
// Shows a notice at once; None ends the one shown. On the panel's thread only.
void ShowNotice(PanelNotice notice, KeyCombination hotkey = {});
// Shows why play ended, which outranks a notice that came during play; on the panel's
// thread only, as often as it likes.
void ShowPlayEnded();
