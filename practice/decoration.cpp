#include "decoration.h"

#include <algorithm>

#include "gem.h"
#include "idle_maths.h"
#include "idle_sweep.h"
#include "locks.h"
#include "palette.h"
#include "tile_effects.h"

namespace practice {
namespace {

constexpr std::uint32_t kWhite = Colour(0xFF, 0xFF, 0xFF);
constexpr std::uint64_t kMillisecondsPerSecond = 1000;
constexpr int kGap = kCellPitch - kTileSize;

// Salts keep each kind's random choices apart.
enum Salt : std::uint64_t { kGlintSalt = 1, kSparkleSalt, kParticleSalt, kHintSalt };

// A glint crosses each tile's top-left corner (pixels with x + y up to kGlintReach), far
// from the centre, once a period, each tile at its own phase.
constexpr std::uint64_t kGlintPeriodMs = 1600;
constexpr std::uint64_t kGlintSweepMs = 480;
constexpr int kGlintReach = 12;
constexpr int kGlintWidth = 3;
constexpr double kGlintWhiteness = 0.8;

// One sparkle is born in each slot, at a random moment, on a random tile; it lives a few
// frames: a dot, a small cross, a dot.
constexpr std::uint64_t kSparkleSlotMs = 140;
constexpr std::uint64_t kSparkleLifeMs = 7 * kFrameMs;
constexpr std::uint64_t kSparkleStages = 3;
constexpr std::uint64_t kSparkleCrossStage = 1;
constexpr int kSparkleBox = 4;  // the cross's width and height
constexpr int kSparkleArm = 1;  // how far the cross reaches past its 2 x 2 core
constexpr int kSparkleInset = 1;
constexpr int kSparkleTries = 6;  // places tried away from the sample points
constexpr std::uint32_t kSparkleCore = Colour(0xFF, 0xFF, 0xFF);
constexpr std::uint32_t kSparkleArmColour = Colour(0xFF, 0xF2, 0xC4);
constexpr std::uint32_t kSparkleDot = Colour(0xFF, 0xF8, 0xE4);

// The selection's ring pulses between white and gold; the hovered tile gets a thin frame
// in the gap around it.
constexpr std::uint64_t kMarkPeriodMs = 900;
constexpr int kMarkWidth = 3;
constexpr std::uint32_t kMarkBright = Colour(0xFF, 0xFF, 0xFF);
constexpr std::uint32_t kMarkGold = Colour(0xFF, 0xB8, 0x3C);
constexpr int kHoverWidth = kGap / 2;
constexpr std::uint32_t kHoverColour = Colour(0xC8, 0xD4, 0xFF);

// Particles drift along the gaps between rows and columns (and the board's margin).
constexpr int kParticles = 28;
constexpr int kParticleSize = 2;
constexpr int kLanes = kBoardSize + 1;
constexpr int kParticleMinSpeed = 6;  // pixels a second
constexpr int kParticleSpeeds = 15;
constexpr int kDirections = 4;  // right, left, down, up
constexpr std::uint64_t kParticleMinTwinkleMs = 1800;
constexpr int kParticleTwinkles = 1200;
constexpr std::uint32_t kParticleDim = Colour(0x5E, 0x66, 0x84);
constexpr std::uint32_t kParticleBright = Colour(0xB4, 0xC0, 0xE8);

std::uint64_t Word(int value) { return static_cast<std::uint64_t>(value); }

enum HintChoice : std::uint64_t { kHintSwap, kHintEnd };

int ChooseForHint(std::uint64_t seed, int count, HintChoice choice, int bound) {
    return IdleChoice(seed, {kHintSalt, Word(count), choice}, bound);
}

bool Overlap(const Rect& a, const Rect& b) { return !Intersection(a, b).Empty(); }

Rect Widened(const Rect& r, int by) {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The cell whose place at rest is nearest the tile, also for tiles above the board.
Cell NearestCell(const Rect& tile, Frame frame, const TileLook& look) {
    const Rect first = TileRect({0, 0}, frame, look);
    return {FloorDiv(tile.top - first.top + kCellPitch / 2, kCellPitch),
            FloorDiv(tile.left - first.left + kCellPitch / 2, kCellPitch)};
}

bool NearAnySamplePoint(const Rect& r, Frame frame) {
    for (int i = 0; i < kCellCount; ++i) {
        if (Overlap(r, KeepOutSquare({i / kBoardSize, i % kBoardSize}, frame))) return true;
    }
    return false;
}

void Add(std::vector<ColourRect>& out, const Rect& r, const Rect& clip, std::uint32_t colour) {
    const Rect shown = Intersection(r, clip);
    if (!shown.Empty()) out.push_back({shown, colour});
}

void Glints(const IdleScene& scene, std::vector<ColourRect>& out) {
    for (const TileSprite& tile : scene.tiles) {
        // Tiles fading or changing colour have no settled surface to shine on.
        if (!IsTableColour(tile.colour)) continue;
        const Cell cell = NearestCell(tile.rect, scene.frame, scene.look);
        const std::uint64_t phase =
            IdleHash(scene.seed, {kGlintSalt, Word(cell.row), Word(cell.column)}) % kGlintPeriodMs;
        const std::uint64_t t = (scene.ms + phase) % kGlintPeriodMs;
        if (t >= kGlintSweepMs) continue;
        // The band's first diagonal runs from before the corner to past the reach.
        const int travel = kGlintReach + kGlintWidth + 1;
        const int first = -kGlintWidth + static_cast<int>(Word(travel) * t / kGlintSweepMs);
        const std::uint32_t colour = BlendColour(tile.colour, kWhite, kGlintWhiteness);
        for (int y = 0; y <= kGlintReach; ++y) {
            const int x0 = std::max(0, first - y);
            const int x1 = std::min(first + kGlintWidth - 1 - y, kGlintReach - y);
            if (x0 > x1) continue;
            const Rect row{tile.rect.left + x0, tile.rect.top + y, tile.rect.left + x1 + 1,
                           tile.rect.top + y + 1};
            Add(out, row, tile.shown, colour);
        }
    }
}

void Sparkle(const IdleScene& scene, std::uint64_t slot, std::vector<ColourRect>& out) {
    enum Choice : std::uint64_t { kBirth, kTile, kLeft, kTop };
    const auto choose = [&](std::uint64_t choice, int bound, int attempt = 0) {
        return IdleChoice(scene.seed, {kSparkleSalt, slot, choice, Word(attempt)}, bound);
    };
    const std::uint64_t born =
        slot * kSparkleSlotMs + Word(choose(kBirth, static_cast<int>(kSparkleSlotMs)));
    if (scene.ms < born || scene.ms >= born + kSparkleLifeMs) return;
    const TileSprite& tile = scene.tiles[Word(choose(kTile, static_cast<int>(scene.tiles.size())))];
    if (!IsTableColour(tile.colour)) return;
    const int span = (tile.rect.right - tile.rect.left) - 2 * kSparkleInset - kSparkleBox + 1;
    for (int attempt = 0; attempt < kSparkleTries; ++attempt) {
        const int x = tile.rect.left + kSparkleInset + choose(kLeft, span, attempt);
        const int y = tile.rect.top + kSparkleInset + choose(kTop, span, attempt);
        const Rect box{x, y, x + kSparkleBox, y + kSparkleBox};
        if (NearAnySamplePoint(box, scene.frame)) continue;
        const int arm = kSparkleArm;
        const Rect core{x + arm, y + arm, x + kSparkleBox - arm, y + kSparkleBox - arm};
        const std::uint64_t stage = (scene.ms - born) * kSparkleStages / kSparkleLifeMs;
        if (stage == kSparkleCrossStage) {
            Add(out, {x, core.top, x + kSparkleBox, core.bottom}, tile.shown, kSparkleArmColour);
            Add(out, {core.left, y, core.right, y + kSparkleBox}, tile.shown, kSparkleArmColour);
            Add(out, core, tile.shown, kSparkleCore);
        } else {
            Add(out, core, tile.shown, kSparkleDot);
        }
        return;
    }
}

void Sparkles(const IdleScene& scene, std::vector<ColourRect>& out) {
    if (scene.tiles.empty()) return;
    // A sparkle outlives its slot by at most one.
    const std::uint64_t slot = scene.ms / kSparkleSlotMs;
    if (slot > 0) Sparkle(scene, slot - 1, out);
    Sparkle(scene, slot, out);
}

void Marks(const IdleScene& scene, std::vector<ColourRect>& out) {
    const Rect board = BoardRect(scene.frame);
    if (scene.hover) {
        const Rect around = Widened(TileRect(*scene.hover, scene.frame, scene.look), kHoverWidth);
        for (const Rect& side : Ring(around, kHoverWidth)) Add(out, side, board, kHoverColour);
    }
    if (scene.selection) {
        const std::uint32_t colour =
            BlendColour(kMarkGold, kMarkBright, Triangle(scene.ms, kMarkPeriodMs));
        for (const Rect& side :
             Ring(TileRect(*scene.selection, scene.frame, scene.look), kMarkWidth)) {
            Add(out, side, board, colour);
        }
    }
}

void Particles(const IdleScene& scene, std::vector<ColourRect>& out) {
    enum Choice : std::uint64_t { kDirection, kLane, kSpeed, kStart, kTwinkle, kTwinklePhase };
    const Rect board = BoardRect(scene.frame);
    const int across = (kGap - kParticleSize) / 2;
    for (int i = 0; i < kParticles; ++i) {
        const auto choose = [&](Choice choice, int bound) {
            return IdleChoice(scene.seed, {kParticleSalt, Word(i), choice}, bound);
        };
        const int direction = choose(kDirection, kDirections);
        const bool horizontal = direction < kDirections / 2;
        const bool backwards = direction % 2 != 0;
        const int lane = choose(kLane, kLanes);
        const int speed = kParticleMinSpeed + choose(kSpeed, kParticleSpeeds);
        const int length =
            (horizontal ? board.right - board.left : board.bottom - board.top) - kParticleSize + 1;
        const std::uint64_t travelled =
            Word(choose(kStart, length)) + Word(speed) * scene.ms / kMillisecondsPerSecond;
        int along = static_cast<int>(travelled % Word(length));
        if (backwards) along = length - 1 - along;
        const int laneStart = lane * kCellPitch + across;
        const Point at = horizontal ? Point{board.left + along, board.top + laneStart}
                                    : Point{board.left + laneStart, board.top + along};
        const std::uint64_t twinkleMs =
            kParticleMinTwinkleMs + Word(choose(kTwinkle, kParticleTwinkles));
        const std::uint64_t phase = Word(choose(kTwinklePhase, static_cast<int>(twinkleMs)));
        const std::uint32_t colour =
            BlendColour(kParticleDim, kParticleBright, Triangle(scene.ms + phase, twinkleMs));
        Add(out, {at.x, at.y, at.x + kParticleSize, at.y + kParticleSize}, board, colour);
    }
}

}  // namespace

Rect KeepOutSquare(Cell cell, Frame frame) {
    const Point p = SamplePointInClient(cell, frame);
    return {p.x - kKeepOut, p.y - kKeepOut, p.x + kKeepOut + 1, p.y + kKeepOut + 1};
}

std::vector<ColourRect> KeptOut(const std::vector<ColourRect>& rects, Frame frame) {
    std::vector<ColourRect> pieces;
    for (const ColourRect& rect : rects) {
        pieces.push_back({rect.rect, AvoidTileColours(rect.colour)});
    }
    for (int i = 0; i < kCellCount; ++i) {
        const Rect square = KeepOutSquare({i / kBoardSize, i % kBoardSize}, frame);
        std::vector<ColourRect> kept;
        kept.reserve(pieces.size());
        for (const ColourRect& piece : pieces) {
            const Rect& r = piece.rect;
            if (!Overlap(r, square)) {
                kept.push_back(piece);
                continue;
            }
            // What lies above, below, left and right of the square.
            const int top = std::max(r.top, square.top);
            const int bottom = std::min(r.bottom, square.bottom);
            Add(kept, {r.left, r.top, r.right, top}, r, piece.colour);
            Add(kept, {r.left, bottom, r.right, r.bottom}, r, piece.colour);
            Add(kept, {r.left, top, square.left, bottom}, r, piece.colour);
            Add(kept, {square.right, top, r.right, bottom}, r, piece.colour);
        }
        pieces = std::move(kept);
    }
    return pieces;
}

std::vector<Rect> Ring(const Rect& outer, int width) {
    return {
        {outer.left, outer.top, outer.right, outer.top + width},
        {outer.left, outer.bottom - width, outer.right, outer.bottom},
        {outer.left, outer.top + width, outer.left + width, outer.bottom - width},
        {outer.right - width, outer.top + width, outer.right, outer.bottom - width},
    };
}

Decoration Decorate(const IdleScene& scene) {
    Decoration decoration;
    if (scene.kinds.particles) Particles(scene, decoration.under);
    if (scene.kinds.glint) Glints(scene, decoration.over);
    if (scene.kinds.sparkle) Sparkles(scene, decoration.over);
    if (scene.kinds.marks) Marks(scene, decoration.over);
    decoration.under = KeptOut(decoration.under, scene.frame);
    decoration.over = KeptOut(decoration.over, scene.frame);
    // The sweep keeps out by a rule of its own, which lets it above its tile's sample point.
    if (scene.kinds.sweep) {
        const std::vector<ColourRect> bands = SweepBands(scene);
        decoration.over.insert(decoration.over.end(), bands.begin(), bands.end());
    }
    return decoration;
}

std::uint32_t HintColour(std::uint32_t colour, std::uint64_t hintMs) {
    return FaceColour({colour, colour, 0, HintTint(hintMs)});
}

std::optional<std::pair<Cell, Cell>> HintSwap(const Board& board, std::uint64_t seed, int count,
                                              const CellMask& locked) {
    const std::vector<TileSwap> swaps = FreeSwaps(board, locked);
    if (swaps.empty()) return std::nullopt;
    return swaps[Word(ChooseForHint(seed, count, kHintSwap, static_cast<int>(swaps.size())))];
}

std::optional<Cell> HintCell(const Board& board, std::uint64_t seed, int count,
                             const CellMask& locked) {
    constexpr int kEnds = 2;
    const std::optional<std::pair<Cell, Cell>> swap = HintSwap(board, seed, count, locked);
    if (!swap) return std::nullopt;
    return ChooseForHint(seed, count, kHintEnd, kEnds) != 0 ? swap->second : swap->first;
}

}  // namespace practice
