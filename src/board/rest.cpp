#include "board/rest.h"

#include <algorithm>
#include <array>

#include "board/lines.h"
#include "board/near_shades.h"

namespace {

// Per cell, a time of the steady clock in ms, or NotSinceStart.
using CellTimeList = std::vector<std::int64_t>;

// What the rest check keeps from one capture to the next within a run.
struct RestRecord {
    // The pictures seen since the board was last in view, forgotten when it leaves it.
    struct Seen {
        ColourList colours;      // the cells' colours in the last capture; empty: none yet
        ReachList reaches;       // how far each of those colours reaches
        CellTimeList heldSince;  // since when each cell has held still
        ReachList heldReaches;   // the longest reach of each cell since then
        // The longest reach of each cell's colour since the cell has shown it, moving or not.
        ReachList colourReaches;
        // Since when no reach of each cell has grown from one capture to the next: a tile
        // coming back to its place within those longest reaches grows on one side.
        CellTimeList settledSince;
        // Each cell's reaches when it settled, the longest since: decoration passing over a
        // tile that stands still cuts them short, a neighbour of its colour passing by leaves.
        ReachList settledReaches;
        // Since when each cell has shown a tile of a known shape in a colour of no known
        // kind, as a tile recoloured in place does, and when it last did.
        CellTimeList recolouredSince;
        CellTimeList recolouredSeen;
        // When each cell last showed part of a line, and the same as long as its tile has
        // stood in place since (NotSinceStart after a hole or a tile on its way).
        CellTimeList lineSeen;
        CellTimeList lineTileSeen;
        ColourList playable;  // the last capture's colours as played: a cell left out unique
        bool atRest = false;  // the verdict on the last capture
        // Whether the last capture shows, in every cell in play, the picture the last
        // move was played on.
        bool showsPlayedPicture = false;
    } seen;
    KindList kinds;  // the kinds of tile seen at rest since Start
    // Per cell, tiles that stood still there long enough to show how much further or less
    // far than their kinds' every tile reaches there at rest: a game that draws its
    // pictures at fractions of a pixel draws every kind a pixel wider on one side in some
    // cells than in others.
    std::vector<KindList> settledTiles;
    KindList confirmedKinds;        // those kinds as they were when the game was last in view
    std::int32_t pointerCell = 0;   // the cell of the last click, under the game's pointer; 0: none
    std::int64_t movePlayedMs = 0;  // when the last move was played
    ColourList played;              // the playable colours it was played on; empty: none
    // Whether, since then, the game has moved tiles: a tile off its cell, a line, or two
    // cells or more showing other tiles. A mark on one tile (a frame, a glow, a colour
    // pulsing in place) is no answer.
    bool moveAnswered = false;
    // Whether the tiles of the move's picture have shown off their cells since: the game
    // moved them and put them back, as a game shakes a swap it refuses.
    bool playedPictureShaken = false;
    // Since when that picture has shown every tile on its cell again; NotSinceStart: not now.
    std::int64_t playedPictureBackMs = NotSinceStart;
    // When most of the board last showed its tiles off their cells together (a shake or a
    // nudge of the whole board, which passes the tiles' places on its way).
    std::int64_t boardMovedMs = NotSinceStart;
    // Whether the board has moved as a whole after a move since Start: the game shakes it
    // once a move's tiles have settled, so every move's settled board must hold a while.
    bool boardShakesAfterMoves = false;
    // Whether a move's settled board has held a while with no shake: until one has, the
    // game may shake its board after moves, and each settled board holds as after a shake.
    bool movesSettleWithoutShake = false;
    std::int64_t tilesMovedMs = NotSinceStart;  // when a tile was last off its cell or in a line
};

RestRecord Rest;

// Until the kinds of tile are known, a picture must hold this long. Under Wine a frame
// of a smooth animation stays on the screen 20 to 60 ms (40 ms for a 16-ms timer on a
// busy machine); half as long again as the slowest is never a frame.
constexpr std::int64_t LearnHoldMs = 90;
// A pair shaken to refuse a swap is back in place once the board has held still this
// long: never a frame of the shake, for the same reason as above.
constexpr std::int64_t ShakeEndHoldMs = LearnHoldMs;
// The picture a move was played on is not played again for this long: the game answers
// within it. Shown this long after the move, the move went unanswered (the game was busy,
// lost a click or refused the move), and the same picture may be played again.
constexpr std::int64_t UnansweredMoveMs = 500;
// While a few cells still change, a colour is learnt as a kind of tile only from this many
// cells that held still: in a slow swap the board's background shows at one sample point
// for most of a second between the two tiles. A board that held still as a whole teaches
// every colour it shows, a tile of a colour of its own included.
constexpr int MinCellsOfAKindBesideAChange = 2;
// A few cells may show a tile of a known shape in a colour of no known kind while the
// rest of the board is played, once they have done so this long: a tile recoloured in
// place (a hint pulsing one or two tiles, a glow, a tile slowly changing colour) keeps
// its shape, while a moving tile shows something else at its sample point at every few
// pixels. Such cells are left out of play. Half a second would cost a slow game a fifth of
// its pace whenever a tile begins to change colour as the board comes to rest.
constexpr std::int64_t RecolouredLeftOutMs = 300;
// Slow casual games spend up to two seconds on a stage of a move's animation, fading a
// cleared line tile by tile and leaving its holes still for a while. For this long after
// a cell showed part of a line, a tile still standing there is fading with it and the hole
// it leaves is no tile: neither teaches a kind, and the fading tile is not left out of play.
constexpr std::int64_t SlowStageMs = 2500;
// While a few cells still change, the rest of the board must hold this long to teach its
// kinds: holes below a tile dropping in slowly hold still for a while too.
constexpr std::int64_t LearnBesideAChangeMs = 500;
// A single cell teaches its colour beside a change once it has held still as long as the
// slowest stage of a move: a game that glows the tile under the pointer or pulses a hint
// without end never holds still as a whole, and its tiles of a colour of their own (a
// special tile, a lone kind) must still be learnt.
constexpr std::int64_t LearnAloneBesideAChangeMs = SlowStageMs;
// The tile under the game's pointer, where the last click went, is left out sooner: a
// hover effect glows there as soon as the board rests after each move.
constexpr std::int64_t PointerCellLeftOutMs = 50;
// A pulse may pass through the kind's own colour for a moment; the cell stays out of play
// until it has shown known kinds for this long.
constexpr std::int64_t RecolourGapMs = 150;
// More cells recoloured at once are a move's work (a line fading, a reshuffle), not an
// idle effect.
constexpr int MaxCellsLeftOut = 4;
// A reach may differ by this much from its kind's in a tile recoloured in place.
constexpr int ShapeSlack = 1;
// A frame this wide or less drawn over a tile's rim cuts every reach alike: a game's
// selection mark, while the face inside it glows or pulses. A tile moving shows a longer
// reach on one side, one shrinking away a shorter one on every side within a frame or two.
constexpr int MaxFrameOverTheRim = 4;
// Once the game has answered a move, while every cell in play still shows what the move
// was played on and a cell of that picture is left out, the game is swapping the pair
// slowly in place (a crossfade): it is waited for this long before the move counts as
// unanswered.
constexpr std::int64_t MoveAnswerMs = 2000;
// A mark on one tile is no answer to a move; two cells or more showing other tiles are.
constexpr int MinCellsChangedByAnAnswer = 2;
// A board shaken or nudged as a whole passes every tile's place on its way: it rests only
// once it has held still this long after most of its tiles were off their cells together.
constexpr std::int64_t BoardMotionHoldMs = LearnHoldMs;
// A tile that holds still this long with a longer reach than its kind's shows how much
// wider tiles are drawn in its cell: anti-aliased pictures drawn at fractions of a pixel
// widen every kind alike, so a board that holds still teaches every cell at once. A slow
// ease-out fall holds its last pixel for up to about half a second (the last quarter of a
// two-second cubic ease). Only a pixel or two wider: more is a tile off its cell, even in
// a frame that stays on the screen long.
constexpr std::int64_t CellWideningHoldMs = 700;
constexpr int MaxCellWidening = 2;
// Tiles of this many colours are kept per cell to tell how wide tiles are drawn there.
constexpr std::size_t SettledTilesKept = 4;
// A pixel read gives 0x00BBGGRR or 0xFFFFFFFF, never a value with only the top byte
// set, so these colours group a missed cell with nothing.
constexpr ColourValue MissedCellColourBase = 0xFF000000u;
constexpr ColourValue MissedCellColourMask = 0xFFFFFF00u;
bool Within(std::int64_t sinceMs, std::int64_t spanMs, std::int64_t nowMs) {
    return sinceMs != NotSinceStart && nowMs - sinceMs < spanMs;
}

TileKind* FindKind(ColourValue colour) {
    const auto it = std::find_if(Rest.kinds.begin(), Rest.kinds.end(),
                                 [colour](const TileKind& kind) { return kind.colour == colour; });
    return it == Rest.kinds.end() ? nullptr : &*it;
}

// How far the colour reaches on most of the cells that show it in this picture, each
// direction on its own; on a tie the shorter reach, so that a tile off its cell beside
// one at rest stands out.
TileReach ReachOfMostCells(ColourValue colour) {
    TileReach common{};
    for (std::size_t direction = 0; direction < ReachDirections; ++direction) {
        std::array<int, MaxReach + 1> counts{};
        for (std::size_t cell = 0; cell < Rest.seen.colours.size(); ++cell) {
            if (Rest.seen.colours[cell] == colour) ++counts[Rest.seen.reaches[cell][direction]];
        }
        const auto most = std::max_element(counts.begin(), counts.end());
        common[direction] = static_cast<std::uint8_t>(most - counts.begin());
    }
    return common;
}

// Up and down, left and right: each direction's opposite.
constexpr std::array<std::size_t, ReachDirections> Opposite = {1, 0, 3, 2};

bool ReachesPast(std::uint8_t reach, std::uint8_t rest) { return reach > rest && reach < MaxReach; }

// A tile's colour reaches further than its kind's at rest on one side and not on the
// other: the tile is off its cell. A tile that grows in place (a hover effect) reaches
// further on both; decoration only ever shortens a reach. A reach that ran past what was
// read tells nothing (in a game without gaps it runs on into a neighbour of the same kind).
bool OffItsCell(const TileReach& reach, const TileReach& rest) {
    for (std::size_t direction = 0; direction < ReachDirections; ++direction) {
        const std::size_t opposite = Opposite[direction];
        if (ReachesPast(reach[direction], rest[direction]) &&
            !ReachesPast(reach[opposite], rest[opposite])) {
            return true;
        }
    }
    return false;
}

bool IsLeftOut(std::size_t cell, std::int64_t nowMs);

// Each of the reaches becomes the longer of itself and the other's.
void Lengthen(TileReach& reach, const TileReach& other) {
    for (std::size_t direction = 0; direction < ReachDirections; ++direction) {
        reach[direction] = std::max(reach[direction], other[direction]);
    }
}

// How much further than its kind's every tile reaches in the cell at rest, each way, or
// how much less: the most any tile that stood still there long reached beyond its own
// kind's reach as known now. Shorter only when two such tiles were, as decoration lying
// over one may have cut its reach short.
using Widening = std::array<int, ReachDirections>;
Widening CellWidening(std::size_t cell) {
    Widening widening{};
    if (Rest.settledTiles.size() <= cell) return widening;
    for (std::size_t direction = 0; direction < ReachDirections; ++direction) {
        int most = -MaxCellWidening;
        int tiles = 0;
        for (const TileKind& settled : Rest.settledTiles[cell]) {
            const TileKind* kind = FindKind(settled.colour);
            if (kind == nullptr || settled.reach[direction] >= MaxReach) continue;
            most = std::max(most, settled.reach[direction] - kind->reach[direction]);
            ++tiles;
        }
        widening[direction] = (tiles == 0 || (most < 0 && tiles < 2)) ? 0 : most;
    }
    return widening;
}

// How far the colour reaches at rest in the cell: its kind's reach, or, for a colour of no
// known kind, that of most cells showing it; longer or shorter as tiles are drawn there.
TileReach RestReach(std::size_t cell, ColourValue colour) {
    const TileKind* kind = FindKind(colour);
    TileReach rest = kind != nullptr ? kind->reach : ReachOfMostCells(colour);
    const Widening widening = CellWidening(cell);
    for (std::size_t direction = 0; direction < ReachDirections; ++direction) {
        rest[direction] = static_cast<std::uint8_t>(
            std::clamp<int>(rest[direction] + widening[direction], 0, MaxReach));
    }
    return rest;
}

bool AnyTileOffItsCell(std::int64_t nowMs) {
    for (std::size_t cell = 0; cell < Rest.seen.colours.size(); ++cell) {
        if (IsLeftOut(cell, nowMs)) continue;
        const ColourValue colour = Rest.seen.colours[cell];
        if (OffItsCell(Rest.seen.reaches[cell], RestReach(cell, colour))) return true;
    }
    return false;
}

bool HeldFor(std::size_t cell, std::int64_t holdMs, std::int64_t nowMs) {
    return nowMs - Rest.seen.heldSince[cell] >= holdMs;
}

int CellsNotHeldFor(std::int64_t holdMs, std::int64_t nowMs) {
    int count = 0;
    for (std::size_t cell = 0; cell < Rest.seen.colours.size(); ++cell) {
        if (!HeldFor(cell, holdMs, nowMs)) ++count;
    }
    return count;
}

// Whether every side of a reach is cut alike, by a frame over the tile's rim, from the
// kind's reach at rest.
bool FramedOverTheRim(const TileReach& reach, const TileReach& kind) {
    std::array<int, ReachDirections> differences{};
    for (std::size_t direction = 0; direction < ReachDirections; ++direction) {
        differences[direction] = reach[direction] - kind[direction];
    }
    const auto [least, most] = std::minmax_element(differences.begin(), differences.end());
    return *most < -ShapeSlack && *least >= -MaxFrameOverTheRim && *most - *least <= ShapeSlack;
}

// Whether a reach shows a kind's shape: every side within a pixel of the kind's at rest,
// one perhaps cut short by decoration, or every side cut alike by a frame drawn over the
// tile's rim (a selection that also lights or pulses the tile's face).
bool ShowsKindsShape(const TileReach& reach, const TileReach& kind) {
    int cut = 0;
    for (std::size_t direction = 0; direction < ReachDirections; ++direction) {
        const int difference = reach[direction] - kind[direction];
        if (difference > ShapeSlack) return false;
        if (difference < -ShapeSlack) ++cut;
    }
    return cut <= 1 || FramedOverTheRim(reach, kind);
}

// Whether a cell shows a tile of a known kind's shape.
bool KeepsAKindsShape(const TileReach& reach) {
    return std::any_of(Rest.kinds.begin(), Rest.kinds.end(), [&reach](const TileKind& kind) {
        return ShowsKindsShape(reach, kind.reach);
    });
}

// Notes, for each cell, whether it shows a tile recoloured in place, and since when.
void NoteRecolouredCells(std::int64_t nowMs) {
    if (Rest.seen.recolouredSince.size() != Rest.seen.colours.size()) {
        Rest.seen.recolouredSince.assign(Rest.seen.colours.size(), NotSinceStart);
        Rest.seen.recolouredSeen.assign(Rest.seen.colours.size(), NotSinceStart);
    }
    for (std::size_t cell = 0; cell < Rest.seen.colours.size(); ++cell) {
        std::int64_t& since = Rest.seen.recolouredSince[cell];
        std::int64_t& seen = Rest.seen.recolouredSeen[cell];
        if (FindKind(Rest.seen.colours[cell]) != nullptr) {
            // A cell left out stays out while its pulse passes its kind's own colour.
            const bool pulsing = seen != NotSinceStart && nowMs - seen < RecolourGapMs;
            if (!IsLeftOut(cell, nowMs) || !pulsing) since = NotSinceStart;
        } else if (Rest.kinds.empty()) {
            // The shape cannot be checked yet: a hint already pulsing at Start is left out
            // as soon as the rest of the board has taught its kinds.
            if (since == NotSinceStart) since = nowMs;
        } else if (KeepsAKindsShape(Rest.seen.reaches[cell])) {
            if (since == NotSinceStart) since = nowMs;
            seen = nowMs;
        } else {
            since = NotSinceStart;  // something else than a tile in its place: motion
            seen = NotSinceStart;
            Rest.seen.lineTileSeen[cell] = NotSinceStart;
        }
    }
}

// Whether more than half of the cells show the colour: the board's background, before a
// game has painted its tiles or in a blank frame, not tiles of one kind.
bool ShownByMostCells(ColourValue colour) {
    const auto cells = std::count(Rest.seen.colours.begin(), Rest.seen.colours.end(), colour);
    return 2 * static_cast<std::size_t>(cells) > Rest.seen.colours.size();
}

// Notes which cells show part of a line of tiles now. Under Wine 10 a game stretched to
// 150 % first shows its board's background in every cell for a frame: no tile there fades.
void NoteLineCells(const std::vector<bool>& inLine, std::int64_t nowMs) {
    if (Rest.seen.lineSeen.size() != inLine.size()) {
        Rest.seen.lineSeen.assign(inLine.size(), NotSinceStart);
        Rest.seen.lineTileSeen.assign(inLine.size(), NotSinceStart);
    }
    for (std::size_t cell = 0; cell < inLine.size(); ++cell) {
        if (!inLine[cell] || ShownByMostCells(Rest.seen.colours[cell])) continue;
        Rest.seen.lineSeen[cell] = nowMs;
        Rest.seen.lineTileSeen[cell] = nowMs;
    }
}

bool IsLeftOut(std::size_t cell, std::int64_t nowMs) {
    if (Rest.seen.recolouredSince.size() <= cell) return false;
    const std::int64_t since = Rest.seen.recolouredSince[cell];
    if (since == NotSinceStart) return false;
    // A tile that stood in a line and changes colour in place is fading out with it, tile
    // by tile in a slow game: the move's work, however long each tile takes.
    if (Within(Rest.seen.lineTileSeen[cell], SlowStageMs, nowMs)) return false;
    const bool underPointer = static_cast<std::int32_t>(cell) + 1 == Rest.pointerCell;
    return nowMs - since >= (underPointer ? PointerCellLeftOutMs : RecolouredLeftOutMs);
}

// Every cell shows a known kind or is left out of play, and only a few are.
bool KindsKnownOrLeftOut(std::int64_t nowMs) {
    int leftOut = 0;
    for (std::size_t cell = 0; cell < Rest.seen.colours.size(); ++cell) {
        if (IsLeftOut(cell, nowMs)) {
            ++leftOut;
        } else if (FindKind(Rest.seen.colours[cell]) == nullptr) {
            return false;
        }
    }
    return leftOut <= MaxCellsLeftOut;
}

// Whether a cell may teach the kind it shows: it held still, and shows neither a tile
// fading out of a line lately (it has stood there since) nor the hole left by one, which
// has no tile's shape. A new tile that fell in since has, and teaches as anywhere else.
bool Teaches(std::size_t cell, std::int64_t nowMs) {
    const bool fading = Within(Rest.seen.lineTileSeen[cell], SlowStageMs, nowMs);
    const bool hole = Within(Rest.seen.lineSeen[cell], SlowStageMs, nowMs) &&
                      !KeepsAKindsShape(Rest.seen.reaches[cell]);
    // A board shaken as a whole holds each tile within its longest reaches on its way.
    const bool shaken = Within(Rest.boardMovedMs, BoardMotionHoldMs, nowMs);
    return HeldFor(cell, LearnHoldMs, nowMs) && !fading && !hole && !shaken;
}

// The kinds shown by cells that held still, with their reach at rest. A kind seen again
// keeps the longest reach seen, as decoration may have shortened it before.
void LearnKinds(int minCellsOfAKind, std::int64_t nowMs) {
    for (std::size_t cell = 0; cell < Rest.seen.colours.size(); ++cell) {
        if (!Teaches(cell, nowMs)) continue;
        const ColourValue colour = Rest.seen.colours[cell];
        int heldCells = 0;
        for (std::size_t other = 0; other < Rest.seen.colours.size(); ++other) {
            if (Rest.seen.colours[other] == colour && Teaches(other, nowMs)) ++heldCells;
        }
        if (heldCells < minCellsOfAKind && !HeldFor(cell, LearnAloneBesideAChangeMs, nowMs)) {
            continue;
        }
        const TileReach reach = ReachOfMostCells(colour);
        TileKind* kind = FindKind(colour);
        if (kind == nullptr) {
            Rest.kinds.push_back({colour, reach});
        } else {
            Lengthen(kind->reach, reach);
        }
    }
}

// The known kind whose shape a tile shows exactly in the cell, if any.
const TileKind* KindOfShape(std::size_t cell, const TileReach& reach) {
    const auto it = std::find_if(
        Rest.kinds.begin(), Rest.kinds.end(),
        [cell, &reach](const TileKind& kind) { return RestReach(cell, kind.colour) == reach; });
    return it == Rest.kinds.end() ? nullptr : &*it;
}

// A tile in a colour of no known kind that has just come to its place: its colour stood at
// the sample point while the tile moved in (it reached further on one side before, and no
// further on the other), and it now shows exactly the shape a known kind shows at rest in
// that cell. A blend (a fade, a crossfade, a glow) changes colour rather than place, and the
// background seen between moving tiles has no tile's shape: only a tile carries its own
// colour along. It teaches its kind at once, so that a game whose new tiles come in colours
// of their own is not held for a still board every move.
void LearnTilesComeToTheirPlace(std::int64_t nowMs) {
    for (std::size_t cell = 0; cell < Rest.seen.colours.size(); ++cell) {
        const ColourValue colour = Rest.seen.colours[cell];
        const TileReach& reach = Rest.seen.reaches[cell];
        if (FindKind(colour) != nullptr ||
            Within(Rest.seen.lineTileSeen[cell], SlowStageMs, nowMs) ||
            !OffItsCell(Rest.seen.colourReaches[cell], reach)) {
            continue;
        }
        const TileKind* shape = KindOfShape(cell, reach);
        if (shape != nullptr) Rest.kinds.push_back({colour, shape->reach});
    }
}

// Whether a reach runs further past the kind's than a picture drawn a pixel or two wider.
bool PastAWiderPicture(const TileReach& reach, const TileReach& kind) {
    for (std::size_t direction = 0; direction < ReachDirections; ++direction) {
        if (reach[direction] < MaxReach && reach[direction] > kind[direction] + MaxCellWidening)
            return true;
    }
    return false;
}

// Whether a reach runs past the rest reach in any direction.
bool PastAnywhere(const TileReach& reach, const TileReach& rest) {
    for (std::size_t direction = 0; direction < ReachDirections; ++direction) {
        if (ReachesPast(reach[direction], rest[direction])) return true;
    }
    return false;
}

// Keeps a tile that stood still in the cell long enough, one of each colour, the latest few.
void KeepSettledTile(std::size_t cell, const TileKind& tile) {
    KindList& kept = Rest.settledTiles[cell];
    const auto same = std::find_if(kept.begin(), kept.end(), [&tile](const TileKind& settled) {
        return settled.colour == tile.colour;
    });
    if (same != kept.end()) {
        Lengthen(same->reach, tile.reach);
        return;
    }
    if (kept.size() == SettledTilesKept) kept.erase(kept.begin());
    kept.push_back(tile);
}

// A tile of a known kind that held still long enough shows how wide tiles are drawn in its
// cell. Each kind's reach is that of most cells showing it when it was learnt, so kinds
// learnt over different cells differ by a pixel: once a cell's width is known, a tile
// reaching a pixel or two further there than its kind's shows that kind's reach learnt
// short, in every cell. A tile grown in place (a hover effect) shows neither.
void LearnCellWidening(std::int64_t nowMs) {
    if (Rest.settledTiles.size() != Rest.seen.colours.size()) {
        Rest.settledTiles.assign(Rest.seen.colours.size(), KindList{});
    }
    for (std::size_t cell = 0; cell < Rest.seen.colours.size(); ++cell) {
        const ColourValue colour = Rest.seen.colours[cell];
        TileKind* kind = FindKind(colour);
        if (kind == nullptr || nowMs - Rest.seen.settledSince[cell] < CellWideningHoldMs) continue;
        // Only a tile that shows the reach it settled with: none cut short by a glint lying
        // over it now, nor one that settled beside a neighbour of its colour passing by.
        // Not the longest reach since it held, which may be the last frames of its fall.
        const TileReach& reach = Rest.seen.reaches[cell];
        if (reach != Rest.seen.settledReaches[cell]) continue;
        if (PastAWiderPicture(reach, kind->reach)) continue;  // off its cell for good
        const TileReach rest = RestReach(cell, colour);
        const bool offItsCell = OffItsCell(reach, rest);
        if (!offItsCell && PastAnywhere(reach, rest)) continue;  // grown in place
        if (offItsCell && !Rest.settledTiles[cell].empty()) {
            const Widening widening = CellWidening(cell);
            for (std::size_t direction = 0; direction < ReachDirections; ++direction) {
                const int kindReach = reach[direction] - widening[direction];
                if (ReachesPast(reach[direction], rest[direction]) &&
                    kindReach <= kind->reach[direction] + MaxCellWidening) {
                    kind->reach[direction] = static_cast<std::uint8_t>(kindReach);
                }
            }
        }
        KeepSettledTile(cell, {colour, reach});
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
        Rest.seen.heldSince.size() == colours.size() && Rest.seen.colours.size() == colours.size();
    if (!seenBefore) {
        Rest.seen.heldSince.assign(colours.size(), nowMs);
        Rest.seen.settledSince.assign(colours.size(), nowMs);
        Rest.seen.settledReaches = reaches;
        Rest.seen.heldReaches = reaches;
        Rest.seen.colourReaches = reaches;
        return;
    }
    for (std::size_t cell = 0; cell < colours.size(); ++cell) {
        if (colours[cell] != Rest.seen.colours[cell]) {
            Rest.seen.colourReaches[cell] = reaches[cell];
        } else {
            Lengthen(Rest.seen.colourReaches[cell], reaches[cell]);
        }
        if (colours[cell] != Rest.seen.colours[cell] ||
            ReachesFurther(reaches[cell], Rest.seen.reaches[cell])) {
            Rest.seen.settledSince[cell] = nowMs;
            Rest.seen.settledReaches[cell] = reaches[cell];
        }
        TileReach& held = Rest.seen.heldReaches[cell];
        if (colours[cell] != Rest.seen.colours[cell]) {
            held = reaches[cell];
        } else if (ReachesFurther(reaches[cell], held)) {
            Lengthen(held, reaches[cell]);
        } else {
            continue;
        }
        Rest.seen.heldSince[cell] = nowMs;
    }
}

// Whether every cell in play shows what it showed when the last move was played, as far
// as it was in play then: the game has not answered the move yet. A selection mark or a
// hover frame leaves the colours as they are; under Wine 10 a stretched game's selection
// mark reaches the screen about 150 ms before the move it belongs to.
bool ShowsThePlayedPicture(std::int64_t nowMs) {
    if (Rest.played.size() != Rest.seen.colours.size()) return false;
    for (std::size_t cell = 0; cell < Rest.seen.colours.size(); ++cell) {
        if (IsMissedCellColour(Rest.played[cell]) || IsLeftOut(cell, nowMs)) continue;
        if (Rest.seen.colours[cell] != Rest.played[cell]) return false;
    }
    return true;
}

// Whether a cell that was in play when the last move was played is now left out: after an
// answer, the tiles of a slow swap may look recoloured in place for a while.
bool PlayedCellLeftOut(std::int64_t nowMs) {
    for (std::size_t cell = 0; cell < Rest.seen.colours.size(); ++cell) {
        if (IsLeftOut(cell, nowMs) && !IsMissedCellColour(Rest.played[cell])) return true;
    }
    return false;
}

void MakePlayableList(std::int64_t nowMs) {
    Rest.seen.playable = Rest.seen.colours;
    if (!Rest.seen.atRest) return;
    for (std::size_t cell = 0; cell < Rest.seen.playable.size(); ++cell) {
        if (IsLeftOut(cell, nowMs) || FindKind(Rest.seen.playable[cell]) == nullptr) {
            Rest.seen.playable[cell] = MissedCellColourBase | static_cast<ColourValue>(cell);
        }
    }
}

// How many cells in play at the last move, and in play now, show another tile than then.
// A colour most cells show is the board's background or a blank frame, no tile.
int CellsChangedSinceTheMove(std::int64_t nowMs) {
    int changed = 0;
    for (std::size_t cell = 0; cell < Rest.seen.colours.size(); ++cell) {
        const ColourValue colour = Rest.seen.colours[cell];
        if (IsMissedCellColour(Rest.played[cell]) || IsLeftOut(cell, nowMs) ||
            colour == Rest.played[cell] || ShownByMostCells(colour)) {
            continue;
        }
        ++changed;
    }
    return changed;
}

// Whether the picture shows the game moving tiles since the last move: the move's answer.
bool ShowsTilesMoving(bool line, bool tileOffItsCell, std::int64_t nowMs) {
    return line || tileOffItsCell || CellsChangedSinceTheMove(nowMs) >= MinCellsChangedByAnAnswer;
}

// Notes the game's answer to the last move, and since when the move's picture shows again
// with every tile on its cell after its pair was shaken off them: the move refused.
void NoteMoveAnswer(bool line, bool tileOffItsCell, std::int64_t nowMs) {
    if (Rest.played.size() != Rest.seen.colours.size()) return;
    if (ShowsTilesMoving(line, tileOffItsCell, nowMs)) Rest.moveAnswered = true;
    if (Rest.seen.showsPlayedPicture && tileOffItsCell) Rest.playedPictureShaken = true;
    const bool back = Rest.playedPictureShaken && Rest.seen.showsPlayedPicture && !tileOffItsCell;
    if (!back) {
        Rest.playedPictureBackMs = NotSinceStart;
    } else if (Rest.playedPictureBackMs == NotSinceStart) {
        Rest.playedPictureBackMs = nowMs;
    }
}

// Most cells showing their tiles moving off their cells at once: the whole board moves.
// A tile moving reaches further on one side than in the capture before; pictures drawn at
// sub-pixel offsets may show most tiles off where their kind stands, but hold still.
void NoteBoardMotion(std::int64_t nowMs) {
    int off = 0;
    for (std::size_t cell = 0; cell < Rest.seen.colours.size(); ++cell) {
        const ColourValue colour = Rest.seen.colours[cell];
        if (Rest.seen.settledSince[cell] == nowMs &&
            OffItsCell(Rest.seen.reaches[cell], RestReach(cell, colour))) {
            ++off;
        }
    }
    if (2 * static_cast<std::size_t>(off) <= Rest.seen.colours.size()) return;
    Rest.boardMovedMs = nowMs;
    if (!Rest.played.empty()) Rest.boardShakesAfterMoves = true;
}

// The picture noted last, once its kinds have been learnt, holds no line.
// Any other picture in between does not make the played one new again: under Wine 10 at
// 150 %, a layered window read black over the whole board for up to four frames as it
// appeared, and the game's answer reached the screen only after that.
bool JudgePicture(bool tileOffItsCell, std::int64_t nowMs) {
    if (!KindsKnownOrLeftOut(nowMs)) return false;
    if (tileOffItsCell || Within(Rest.boardMovedMs, BoardMotionHoldMs, nowMs)) return false;
    // A game that shakes its board after a move shows the settled board for a frame or two
    // before the shake begins. Until a settled board has held with no shake, the first
    // move's answer is held as one: on a busy machine those frames stay long enough for
    // the next move to be pressed into the game's first shake.
    const bool mayShake =
        Rest.boardShakesAfterMoves || (Rest.moveAnswered && !Rest.movesSettleWithoutShake);
    if (mayShake && Within(Rest.tilesMovedMs, BoardMotionHoldMs, nowMs)) return false;
    if (Rest.moveAnswered && !Rest.boardShakesAfterMoves) Rest.movesSettleWithoutShake = true;
    if (Rest.played.empty()) return true;
    // Until the game moves tiles, nothing is played: it may take a while to start its
    // answer (a game that reads the mouse on a tick of its own), and marks the tile
    // clicked first meanwhile.
    if (!Rest.moveAnswered) return nowMs - Rest.movePlayedMs >= UnansweredMoveMs;
    if (!Rest.seen.showsPlayedPicture) return true;
    // The game shook the pair and has put it back: a refusal, once the tiles have stayed on
    // their cells for a while (a shake passes their places for a frame on its way).
    if (Rest.playedPictureBackMs != NotSinceStart &&
        nowMs - Rest.playedPictureBackMs >= ShakeEndHoldMs) {
        return true;
    }
    const std::int64_t wait = PlayedCellLeftOut(nowMs) ? MoveAnswerMs : UnansweredMoveMs;
    return nowMs - Rest.movePlayedMs >= wait;
}

}  // namespace

void BeginRestTracking() { Rest = {}; }

void RestartRest() { Rest.seen = {}; }

const ColourList& SeenColours() { return Rest.seen.colours; }
const ReachList& SeenReaches() { return Rest.seen.reaches; }
const ColourList& PlayableColours() { return Rest.seen.playable; }
const KindList& KnownKinds() { return Rest.kinds; }

void NoteBoardPicture(const ColourList& colours, const ReachList& reaches, std::int64_t nowMs) {
    NoteHeldCells(colours, reaches, nowMs);
    Rest.seen.colours = colours;
    Rest.seen.reaches = reaches;
    // A line of one kind drawn in shades a unit apart is a line to the game.
    const std::vector<bool> inLine = CellsInLines(MergeNearShades(colours));
    const bool line = std::find(inLine.begin(), inLine.end(), true) != inLine.end();
    NoteLineCells(inLine, nowMs);
    // Before any kind is learnt: a board moving as a whole teaches none.
    NoteBoardMotion(nowMs);
    // A picture that held still teaches its kinds before it is judged: their reach may
    // have been learnt short while decoration lay over every tile of a kind. A few cells
    // may change meanwhile (a hint pulses tiles as long as no move is made) if the rest
    // has held for a while, and then a colour is learnt only from two cells or more.
    if (!line) {
        LearnTilesComeToTheirPlace(nowMs);
        if (CellsNotHeldFor(LearnHoldMs, nowMs) == 0) {
            LearnKinds(1, nowMs);
        } else if (CellsNotHeldFor(LearnBesideAChangeMs, nowMs) <= MaxCellsLeftOut) {
            LearnKinds(MinCellsOfAKindBesideAChange, nowMs);
        }
    }
    NoteRecolouredCells(nowMs);
    LearnCellWidening(nowMs);
    Rest.seen.showsPlayedPicture = ShowsThePlayedPicture(nowMs);
    const bool tileOffItsCell = AnyTileOffItsCell(nowMs);
    NoteMoveAnswer(line, tileOffItsCell, nowMs);
    if (line || tileOffItsCell) Rest.tilesMovedMs = nowMs;
    Rest.seen.atRest = !line && JudgePicture(tileOffItsCell, nowMs);
    MakePlayableList(nowMs);
}

bool BoardAtRest() { return Rest.seen.atRest; }

bool ShowsPictureOfLastMove() { return Rest.seen.showsPlayedPicture; }

bool LastMoveRefused() { return Rest.playedPictureShaken; }

void ConfirmKinds() { Rest.confirmedKinds = Rest.kinds; }

void ForgetUnconfirmedKinds() { Rest.kinds = Rest.confirmedKinds; }

void NoteMovePlayed(std::int32_t lastClickedCell, std::int64_t nowMs) {
    Rest.movePlayedMs = nowMs;
    Rest.pointerCell = lastClickedCell;
    Rest.played = Rest.seen.playable;
    Rest.moveAnswered = false;
    Rest.playedPictureShaken = false;
    Rest.playedPictureBackMs = NotSinceStart;
}

std::vector<std::int32_t> CellsLeftOut() {
    std::vector<std::int32_t> cells;
    if (!Rest.seen.atRest) return cells;
    for (std::size_t cell = 0; cell < Rest.seen.playable.size(); ++cell) {
        if (IsMissedCellColour(Rest.seen.playable[cell])) {
            cells.push_back(static_cast<std::int32_t>(cell) + 1);
        }
    }
    return cells;
}

bool IsMissedCellColour(ColourValue colour) {
    return (colour & MissedCellColourMask) == MissedCellColourBase;
}

bool TileMarked(std::int32_t cell) {
    if (!Rest.seen.atRest || cell < 1 || static_cast<std::size_t>(cell) > Rest.seen.playable.size())
        return false;
    const auto index = static_cast<std::size_t>(cell - 1);
    if (IsMissedCellColour(Rest.seen.playable[index])) return true;
    const ColourValue colour = Rest.seen.colours[index];
    return FindKind(colour) != nullptr &&
           FramedOverTheRim(Rest.seen.reaches[index], RestReach(index, colour));
}
