#pragma once
// The one process-wide state record and its five operations: set-up, the reset before
// each capture, release, and cell 1's sample point for the recorded rectangle.

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "app/cell_number.h"
#include "app/text_values.h"
#include "desktop/desktop.h"

// The cells of one colour as ascending decimal cell numbers joined by ",".
using GroupText = Text;
using GroupList = std::vector<GroupText>;
using TokenList = TextList;
// Sample points of the 64 cells in cell order; a cell's click point too.
using XList = std::vector<std::int32_t>;
using YList = std::vector<std::int32_t>;
using ColourList = std::vector<ColourValue>;
// How many recent moves the rest check learns the game's animation from.
inline constexpr std::size_t RememberedMoves = 8;
using FrameHoldList = std::array<std::int64_t, RememberedMoves>;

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
    ::ColourList ColourList;  // the cells' colours shown since shownSinceMs; empty: none yet
    ::ColourList MotionGrid;  // the board's motion grid shown since then (board/capture.h)
    std::int64_t shownSinceMs = 0;
    bool moveAwaitingAnswer = false;  // the picture shown is the one the last move was played on
    std::int64_t movePlayedMs = 0;
    ::FrameHoldList FrameHoldList{};  // longest frame hold of each recent move, ms
    std::int32_t frameHoldSlot = 0;   // the entry of the move in progress
    // Whether the last look found the board where Start measured it and on the screen.
    bool gameInView = false;

    // Flags shared between the user-interface thread and the cycle's thread.
    // The auto-ready box's ticked state, kept by the user-interface thread so that a
    // cycle on a worker never has to ask the control window.
    std::atomic<bool> autoReady{false};
    // True from a Start until the chain of cycles it began has ended.
    std::atomic<bool> chainActive{false};
    // True while a cycle may use the capture and search fields.
    std::atomic<bool> cycleActive{false};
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
