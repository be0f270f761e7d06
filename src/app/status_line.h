#pragma once
// The line under the panel's buttons that says what the helper is doing. Cycles report
// from their own threads; the panel shows the report on its thread.

#include <cstdint>
#include <string>

enum class HelperStatus : std::int32_t {
    Idle,
    Playing,           // with the moves played since Start
    WaitingForRest,    // the board has not held still for a while
    GameOutOfView,     // covered, minimised or moved
    NoGameWindow,      // Start found no game
    GameClosed,        // the game went while the helper played
    ClicksRefused,     // the game runs with higher rights than the helper
    ScreenUnreadable,  // the system gives no picture of the screen
};

// The line's text for a status, in UTF-8.
std::string StatusText(HelperStatus status, std::int32_t movesPlayed);

// Records the status, from any thread. A change is posted to the panel, but no more often
// than a few times a second: a later report passes on what was held back.
void ReportStatus(HelperStatus status);
// Records the status and shows it at once; on the panel's thread only.
void ShowStatusNow(HelperStatus status);
// Shows the recorded status if the line does not say it yet; on the panel's thread only.
void ShowStatus();
