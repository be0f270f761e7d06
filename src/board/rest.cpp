#include "board/rest.h"

#include <algorithm>
#include <array>

#include "board/lines.h"

namespace {

// Until the kinds of tile are known, a picture must hold this long. Under Wine a frame
// of a smooth animation was seen to stay on the screen for 20 to 60 ms, and 40 ms for
// a 16-ms timer on a busy machine; half as long again as the slowest is never a frame.
constexpr std::int64_t LearnHoldMs = 90;
// The picture a move was played on is not played again for this long: the game answers
// within it. Shown this long after the move, the move was refused (the game was busy, or
// the move was not one), and the same picture may be played again, so play never stops.
constexpr std::int64_t RefusedMoveMs = 500;
// While one cell still changes, a colour is learnt as a kind of tile only from this many
// cells that held still: in a slow swap the board's background shows at one sample point
// for most of a second between the two tiles. A board that held still as a whole teaches
// every colour it shows, a tile of a colour of its own included.
constexpr int MinCellsOfAKindBesideAChange = 2;
// One cell may show no known kind while the rest of the board is played, once it has
// done so this long and every other cell has held its colour as long: a tile changing
// colour on its own for a second is a pulsing hint, not a move, which changes at least
// a swapped pair within its first stage. The cell is then left out of play.
constexpr std::int64_t LoneCellMs = 1000;
// A pixel read gives 0x00BBGGRR or 0xFFFFFFFF, never a value with only the top byte
// set, so these colours group a missed cell with nothing.
constexpr ColourValue MissedCellColourBase = 0xFF000000u;
constexpr ColourValue MissedCellColourMask = 0xFFFFFF00u;
// The colours of a picture that was not the game's are not learnt again for this long:
// without a compositor that picture stays on the screen, still, until the game has
// repainted, which a busy game was seen to take longer than a kind takes to learn.
constexpr std::int64_t RefusedKindMs = 1000;

bool RefusedLately(ColourValue colour, std::int64_t nowMs) {
    return nowMs - Bot.kindsRefusedMs < RefusedKindMs &&
           std::find(Bot.RefusedKindColours.begin(), Bot.RefusedKindColours.end(), colour) !=
               Bot.RefusedKindColours.end();
}

TileKind* FindKind(ColourValue colour) {
    const auto it = std::find_if(Bot.KindList.begin(), Bot.KindList.end(),
                                 [colour](const TileKind& kind) { return kind.colour == colour; });
    return it == Bot.KindList.end() ? nullptr : &*it;
}

// How far the colour reaches on most of the cells that show it in this picture, each
// direction on its own; on a tie the shorter reach, so that a tile off its cell beside
// one at rest stands out.
TileReach ReachOfMostCells(ColourValue colour) {
    TileReach common{};
    for (std::size_t direction = 0; direction < ReachDirections; ++direction) {
        std::array<int, MaxReach + 1> counts{};
        for (std::size_t cell = 0; cell < Bot.ColourList.size(); ++cell) {
            if (Bot.ColourList[cell] == colour) ++counts[Bot.ReachList[cell][direction]];
        }
        const auto most = std::max_element(counts.begin(), counts.end());
        common[direction] = static_cast<std::uint8_t>(most - counts.begin());
    }
    return common;
}

// A tile's colour reaches further than its kind's at rest: the tile is off its cell.
// Decoration only ever shortens a reach. A reach that ran past what was read tells
// nothing (in a game without gaps it runs on into a neighbour of the same kind).
bool AnyTileOffItsCell() {
    for (std::size_t cell = 0; cell < Bot.ColourList.size(); ++cell) {
        const ColourValue colour = Bot.ColourList[cell];
        const TileKind* kind = FindKind(colour);
        const TileReach rest = kind != nullptr ? kind->reach : ReachOfMostCells(colour);
        for (std::size_t direction = 0; direction < ReachDirections; ++direction) {
            const std::uint8_t reach = Bot.ReachList[cell][direction];
            if (reach > rest[direction] && reach < MaxReach) return true;
        }
    }
    return false;
}

bool HeldFor(std::size_t cell, std::int64_t holdMs, std::int64_t nowMs) {
    return nowMs - Bot.HeldSinceList[cell] >= holdMs;
}

int CellsNotHeldFor(std::int64_t holdMs, std::int64_t nowMs) {
    int count = 0;
    for (std::size_t cell = 0; cell < Bot.ColourList.size(); ++cell) {
        if (!HeldFor(cell, holdMs, nowMs)) ++count;
    }
    return count;
}

// Each of the reaches becomes the longer of itself and the other's.
void Lengthen(TileReach& reach, const TileReach& other) {
    for (std::size_t direction = 0; direction < ReachDirections; ++direction) {
        reach[direction] = std::max(reach[direction], other[direction]);
    }
}

// Every cell shows a known kind, or one cell alone has shown none for a while on a board
// that otherwise held still.
bool KindsKnownOrALoneCell(std::int64_t nowMs) {
    int unknown = 0;
    std::size_t lone = 0;
    for (std::size_t cell = 0; cell < Bot.ColourList.size(); ++cell) {
        if (FindKind(Bot.ColourList[cell]) != nullptr) continue;
        ++unknown;
        lone = cell;
    }
    if (unknown == 0) return true;
    if (unknown > 1 || nowMs - Bot.KnownAtList[lone] < LoneCellMs) return false;
    return CellsNotHeldFor(LoneCellMs, nowMs) == (HeldFor(lone, LoneCellMs, nowMs) ? 0 : 1);
}

// The kinds shown by cells that held still, with their reach at rest. A kind seen again
// keeps the longest reach seen, as decoration may have shortened it before.
void LearnKinds(int minCellsOfAKind, std::int64_t nowMs) {
    for (std::size_t cell = 0; cell < Bot.ColourList.size(); ++cell) {
        if (!HeldFor(cell, LearnHoldMs, nowMs)) continue;
        const ColourValue colour = Bot.ColourList[cell];
        if (RefusedLately(colour, nowMs)) continue;
        int heldCells = 0;
        for (std::size_t other = 0; other < Bot.ColourList.size(); ++other) {
            if (Bot.ColourList[other] == colour && HeldFor(other, LearnHoldMs, nowMs)) ++heldCells;
        }
        if (heldCells < minCellsOfAKind) continue;
        const TileReach reach = ReachOfMostCells(colour);
        TileKind* kind = FindKind(colour);
        if (kind == nullptr) {
            Bot.KindList.push_back({colour, reach});
        } else {
            Lengthen(kind->reach, reach);
        }
    }
}

bool ReachesFurther(const TileReach& reach, const TileReach& than) {
    for (std::size_t direction = 0; direction < ReachDirections; ++direction) {
        if (reach[direction] > than[direction]) return true;
    }
    return false;
}

// A cell holds still while it shows the same colour and that colour reaches no further
// than it has since: in a slow animation a moving tile keeps its colour at the sample
// point for hundreds of milliseconds, but reaches further on one side at every pixel it
// moves, while decoration passing over a tile only cuts its reach short for a while.
void NoteHeldCells(const ColourList& colours, const ReachList& reaches, std::int64_t nowMs) {
    const bool seenBefore =
        Bot.HeldSinceList.size() == colours.size() && Bot.ColourList.size() == colours.size();
    if (!seenBefore) {
        Bot.HeldSinceList.assign(colours.size(), nowMs);
        Bot.HeldReachList = reaches;
        return;
    }
    for (std::size_t cell = 0; cell < colours.size(); ++cell) {
        TileReach& held = Bot.HeldReachList[cell];
        if (colours[cell] != Bot.ColourList[cell]) {
            held = reaches[cell];
        } else if (ReachesFurther(reaches[cell], held)) {
            Lengthen(held, reaches[cell]);
        } else {
            continue;
        }
        Bot.HeldSinceList[cell] = nowMs;
    }
}

// Since when each cell has shown no known kind: the last look that found one there.
void NoteKnownCells(std::int64_t nowMs) {
    if (Bot.KnownAtList.size() != Bot.ColourList.size()) {
        Bot.KnownAtList.assign(Bot.ColourList.size(), nowMs);
    }
    for (std::size_t cell = 0; cell < Bot.ColourList.size(); ++cell) {
        if (FindKind(Bot.ColourList[cell]) != nullptr) Bot.KnownAtList[cell] = nowMs;
    }
}

// Whether the picture shows the colours the last move was played on, at every cell in
// play. A selection mark or a hover frame leaves them as they are; under Wine 10 a
// stretched game's selection mark was seen to reach the screen 150 ms before the move it
// belonged to.
bool ShowsThePlayedPicture() {
    if (Bot.PlayedList.size() != Bot.ColourList.size()) return false;
    for (std::size_t cell = 0; cell < Bot.ColourList.size(); ++cell) {
        if (!IsMissedCellColour(Bot.PlayedList[cell]) &&
            Bot.ColourList[cell] != Bot.PlayedList[cell]) {
            return false;
        }
    }
    return true;
}

void MakePlayableList() {
    Bot.PlayableList = Bot.ColourList;
    if (!Bot.boardAtRest) return;
    for (std::size_t cell = 0; cell < Bot.PlayableList.size(); ++cell) {
        if (FindKind(Bot.PlayableList[cell]) == nullptr) {
            Bot.PlayableList[cell] = MissedCellColourBase | static_cast<ColourValue>(cell);
        }
    }
}

// The picture noted last, once its kinds have been learnt, holds no line.
// Any other picture in between does not make the played one new again: under Wine 10 at
// 150 %, a layered window read black over the whole board for up to four frames as it
// appeared, and the game's answer reached the screen only after that.
bool JudgePicture(std::int64_t nowMs) {
    if (!KindsKnownOrALoneCell(nowMs)) return false;
    if (AnyTileOffItsCell()) return false;
    return !ShowsThePlayedPicture() || nowMs - Bot.movePlayedMs >= RefusedMoveMs;
}

}  // namespace

void BeginRestTracking() {
    Bot.KindList.clear();
    Bot.ConfirmedKindList.clear();
    Bot.RefusedKindColours.clear();
    Bot.PlayedList.clear();
    RestartRest();
}

void RestartRest() {
    Bot.ColourList.clear();
    Bot.ReachList.clear();
    Bot.HeldSinceList.clear();
    Bot.HeldReachList.clear();
    Bot.KnownAtList.clear();
    Bot.PlayableList.clear();
    Bot.boardAtRest = false;
}

void NoteBoardPicture(const ColourList& colours, const ReachList& reaches, std::int64_t nowMs) {
    NoteHeldCells(colours, reaches, nowMs);
    Bot.ColourList = colours;
    Bot.ReachList = reaches;
    const bool line = HasLine(colours);
    // A picture that held still teaches its kinds before it is judged: their reach may
    // have been learnt short while decoration lay over every tile of a kind. One cell
    // may change meanwhile (a pulsing hint recolours a tile as long as no move is made)
    // if the rest has held for as long as a lone cell must: a tile dropping in slowly is
    // the only change for a while too.
    if (!line) {
        if (CellsNotHeldFor(LearnHoldMs, nowMs) == 0) {
            LearnKinds(1, nowMs);
        } else if (CellsNotHeldFor(LoneCellMs, nowMs) <= 1) {
            LearnKinds(MinCellsOfAKindBesideAChange, nowMs);
        }
    }
    NoteKnownCells(nowMs);
    Bot.boardAtRest = !line && JudgePicture(nowMs);
    MakePlayableList();
}

bool BoardAtRest() { return Bot.boardAtRest; }

void NoteGameInView(bool inView, std::int64_t nowMs) {
    if (inView) {
        Bot.ConfirmedKindList = Bot.KindList;
        return;
    }
    Bot.RefusedKindColours.clear();
    for (const TileKind& kind : Bot.KindList) {
        const bool confirmed =
            std::any_of(Bot.ConfirmedKindList.begin(), Bot.ConfirmedKindList.end(),
                        [&kind](const TileKind& known) { return known.colour == kind.colour; });
        if (!confirmed) Bot.RefusedKindColours.push_back(kind.colour);
    }
    Bot.kindsRefusedMs = nowMs;
    Bot.KindList = Bot.ConfirmedKindList;
}

void NoteMovePlayed(std::int64_t nowMs) {
    Bot.movePlayedMs = nowMs;
    Bot.PlayedList = Bot.PlayableList;
}

bool IsMissedCellColour(ColourValue colour) {
    return (colour & MissedCellColourMask) == MissedCellColourBase;
}
