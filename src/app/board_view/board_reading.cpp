#include "app/board_view/board_reading.h"

#include <algorithm>
#include <atomic>

#include "board/rest.h"
#include "desktop/desktop.h"

namespace {

// The view's state between the cycles and the panel.
struct BoardReadingRecord {
    std::atomic<bool> open{false};
    // One reading at a time: a newer one replaces one the panel has not taken yet.
    std::atomic<BoardReading*> left{nullptr};
    // By the cycle's thread: when a reading was last left, and its move.
    std::int64_t leftMs = NotSinceStart;
    MoveCells leftMove;
};
BoardReadingRecord Reading;

// A few times a second is enough to follow play by eye, and costs the panel's thread
// next to nothing.
constexpr std::int64_t ReadingIntervalMs = 300;

bool IsKnownKind(ColourValue colour) {
    return std::ranges::any_of(KnownKinds(),
                               [colour](const TileKind& kind) { return kind.colour == colour; });
}

}  // namespace

BoardReading ReadingOfLastLook(std::string waitingFor, MoveCells lastMove) {
    BoardReading reading;
    const ColourList& colours = SeenColours();
    reading.read = colours.size() == static_cast<std::size_t>(CellCount);
    if (reading.read) {
        std::copy(colours.begin(), colours.end(), reading.colours.begin());
        for (std::size_t i = 0; i < colours.size(); ++i) {
            if (!IsKnownKind(colours[i])) reading.marks[i] = CellMark::UnknownKind;
        }
        // Only a board at rest has cells left out of play; the rest check names them.
        if (BoardAtRest()) {
            for (const std::int32_t cell : CellsLeftOut()) {
                reading.marks[static_cast<std::size_t>(cell - 1)] = CellMark::LeftOut;
            }
        }
    }
    reading.atRest = reading.read && BoardAtRest();
    reading.waitingFor = std::move(waitingFor);
    reading.lastMove = lastMove;
    reading.notTaken = PassedOverMoves();
    return reading;
}

void SetBoardViewOpen(bool open) {
    Reading.open.store(open);
    if (!open) delete Reading.left.exchange(nullptr);
}

bool BoardViewOpen() { return Reading.open.load(); }

bool BoardReadingDue(MoveCells lastMove) {
    if (!BoardViewOpen()) return false;
    return lastMove != Reading.leftMove || Reading.leftMs == NotSinceStart ||
           SteadyMilliseconds() - Reading.leftMs >= ReadingIntervalMs;
}

void LeaveBoardReading(BoardReading reading) {
    Reading.leftMs = SteadyMilliseconds();
    Reading.leftMove = reading.lastMove;
    delete Reading.left.exchange(new BoardReading(std::move(reading)));
    PostBoardReadingChanged();
}

std::unique_ptr<BoardReading> TakeBoardReading() {
    return std::unique_ptr<BoardReading>(Reading.left.exchange(nullptr));
}

void ResetBoardReading() {
    SetBoardViewOpen(false);
    Reading.leftMs = NotSinceStart;
    Reading.leftMove = {};
}
