#pragma once
// The one process-wide state record and its five operations: set-up, the reset before
// each capture, release, and cell 1's sample point for the recorded rectangle.

#include <atomic>
#include <cstdint>
#include <limits>
#include <vector>

#include "app/cell_number.h"
#include "app/status_line.h"
#include "app/text_values.h"
#include "board/tile_reach.h"
#include "desktop/desktop.h"

// The cells of one colour as ascending decimal cell numbers joined by ",".
using GroupText = Text;
using GroupList = std::vector<GroupText>;
using TokenList = TextList;
// Sample points of the 64 cells in cell order; a cell's click point too.
using XList = std::vector<std::int32_t>;
using YList = std::vector<std::int32_t>;
using ColourList = std::vector<ColourValue>;
// Since when each cell has held still, ms of the steady clock.
using HeldSinceList = std::vector<std::int64_t>;
// Per cell, a time of the steady clock in ms, or NotSinceStart.
using CellTimeList = std::vector<std::int64_t>;
// A kind of tile the game has shown at rest: its colour and how far that colour reaches.
struct TileKind {
    ColourValue colour = 0;
    TileReach reach{};
};
using KindList = std::vector<TileKind>;

// The last look's time before the first cycle of a Start.
inline constexpr std::int64_t NoLookYet = std::numeric_limits<std::int64_t>::min();
// The time of something that has not happened since Start.
inline constexpr std::int64_t NotSinceStart = std::numeric_limits<std::int64_t>::min();

// Cell 1's sample point lies this far from the game window's outer top-left corner.
inline constexpr std::int32_t OriginOffsetX = 284;
inline constexpr std::int32_t OriginOffsetY = 112;

// The lists are 1-based in the cell numbering and 0-based here: cell n is entry n - 1.
struct BotState {
    std::int32_t sampleX = 0;
    ::WindowRect WindowRect{};
    std::int32_t sampleY = 0;
    ::GroupList GroupList;
    ::XList XList;
    ::TokenList TokenList;
    ::YList YList;
    // Written on the user-interface thread, read by the cycle on its own thread.
    std::atomic<std::int32_t> running{0};
    DeviceContext screenDc = nullptr;
    WindowHandle gameWindow = nullptr;
    std::int32_t samplesInRow = 0;
    // Scan position of the move search; kept until the next search overwrites it.
    std::int32_t groupIndex = 0;
    Text currentGroup;
    std::int32_t pairIndex = 0;
    Text pairFirst;
    Text pairSecond;
    std::int32_t candidateIndex = 0;
    std::int32_t candidateCell = 0;
    std::int32_t anchorCell = 0;

    // What the screen has shown of the board, so that only a board at rest is played
    // (board/rest.h). Used by one cycle at a time, like the fields above.
    ::ColourList ColourList;        // the cells' colours in the last capture; empty: none yet
    ::ReachList ReachList;          // how far each of those colours reaches
    ::HeldSinceList HeldSinceList;  // since when each cell has held still (board/rest.cpp)
    ::ReachList HeldReachList;      // the longest reach of each cell since then
    // Since when each cell has shown a tile of a known shape in a colour of no known kind,
    // as a tile recoloured in place does, and when it last did (board/rest.cpp).
    CellTimeList RecolouredSinceList;
    CellTimeList RecolouredSeenList;
    std::int32_t pointerCell = 0;  // the cell of the last click, under the game's pointer; 0: none
    ::KindList KindList;           // the kinds of tile seen at rest since Start
    ::KindList ConfirmedKindList;  // those kinds as they were when the game was last in view
    ::ColourList RefusedKindColours;  // kinds learnt from the last picture not the game's
    std::int64_t kindsRefusedMs = 0;  // when that picture was judged
    ::ColourList PlayableList;        // the last capture's colours as played: a missed cell unique
    bool boardAtRest = false;         // the verdict on the last capture
    std::int64_t movePlayedMs = 0;    // when the last move was played
    ::ColourList PlayedList;          // the playable colours it was played on; empty: none
    std::int64_t lastLookMs = NoLookYet;  // when the last cycle began to look at the screen
    // Whether the last look found the board where Start measured it and on the screen.
    bool gameInView = false;
    // Whether a layered window was found showing over the board since the game last
    // repainted: play waits, and the game is asked to repaint once it shows nothing.
    bool boardOverlaid = false;
    std::int64_t restSeenMs = 0;  // when the board was last at rest, or Start
    // Since when every read of the screen has failed.
    std::int64_t screenUnreadableSinceMs = NotSinceStart;
    bool clicksRefused = false;  // the game rejected a click of this Start
    // Whether the game's own picture has been read as the screen shows it, and how often
    // that was tried (board/board_view.cpp).
    bool gamePictureReads = false;
    PictureUnits gamePictureUnits = PictureUnits::Own;
    std::int32_t gamePictureTrials = 0;
    // The status line as last posted to the panel, and when (app/status_line.h).
    Text postedStatusText;
    std::int64_t statusPostedMs = NotSinceStart;

    // Flags shared between the user-interface thread and the cycle's thread.
    // The auto-ready box's ticked state, kept by the user-interface thread so that a
    // cycle on a worker never has to ask the control window.
    std::atomic<bool> autoReady{false};
    // True from a Start until the chain of cycles it began has ended.
    std::atomic<bool> chainActive{false};
    // True while a cycle may use the capture and search fields.
    std::atomic<bool> cycleActive{false};
    // What the helper is doing, and the moves played since Start, for the status line.
    std::atomic<HelperStatus> status{HelperStatus::Idle};
    std::atomic<std::int32_t> movesPlayed{0};
    // The status line's text; kept by the user-interface thread.
    Text shownStatusText;
};

extern BotState Bot;

// Gives the list fields their empty lists and the rectangle its zero value.
void InitState();
// Prepares the record for the next board capture: sample origin from the rectangle,
// lists emptied, pending events processed.
void ResetCycle();
// Releases what the record owns; the exit clean-up of the program.
void ReleaseState();

// Cell 1's sample point for the recorded rectangle.
std::int32_t SampleOriginX();
std::int32_t SampleOriginY();
