#pragma once
// The one process-wide state record of the cycle and its operations: set-up, the reset
// before each capture, release, and cell 1's sample point for the recorded rectangle. It
// holds where the game stands, the capture's sample points and colour groups, the move
// search's scan position and the running flag. Each concern added beside the cycle (the
// rest check, the view of the game, the game's answers, the status line, the chain of
// cycles) keeps its state in a record of its own, private to its file and reached through
// that file's functions, with one reset.
//
// Cycles run one at a time: the first nested in Start on the panel's thread, each later
// one on a thread the one before starts once it is done (Chain.cycleActive is set while
// one runs, and a close waits for it). So this record, and the records the cycles keep,
// are used by one thread at a time and need no lock. What the panel's thread and a cycle
// both use while one runs is atomic: the running flag here, the chain's flags, the status.

#include <atomic>
#include <cstdint>
#include <vector>

#include "desktop/desktop.h"
#include "state/cell_number.h"
#include "state/text_values.h"

// The cells of one colour as ascending decimal cell numbers joined by ",".
using GroupText = Text;
using GroupList = std::vector<GroupText>;
using TokenList = TextList;
// Sample points of the 64 cells in cell order; a cell's click point too.
using XList = std::vector<std::int32_t>;
using YList = std::vector<std::int32_t>;
// The colours of the 64 cells in cell order.
using ColourList = std::vector<ColourValue>;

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
