#include "random_game.h"

#include <algorithm>

#include "locks.h"
#include "rng.h"

namespace practice {
namespace {

// Styles and effects are drawn by their place in their enums.
constexpr int kTileStyles = static_cast<int>(TileStyle::kPicture) + 1;
constexpr int kHoverEffects = static_cast<int>(HoverEffect::kGrow) + 1;
constexpr int kMinStageMs = 60;
constexpr int kMaxStageMs = 400;
constexpr int kMaxDrawnHintSeconds = 8;
// Most games have no lone tiles; some a few, some a board mostly of them.
constexpr int kLoneRolls = 10;
constexpr int kNoLoneRolls = 6;
constexpr int kFewLoneRolls = 2;
constexpr int kFewLoneMin = 5;
constexpr int kFewLoneMax = 30;
constexpr int kManyLoneMin = 40;
// Half the games have no special kinds.
constexpr int kSpecialRolls = 4;
constexpr int kNoSpecialRolls = 2;
// Few games lock tiles or want a slow second click. Both are drawn after everything else,
// so that every seed draws the rest of its game as it always has.
constexpr int kLockRolls = 10;
constexpr int kSecondClickRolls = 10;
constexpr int kMinDrawnSecondClickMs = 60;
constexpr int kMaxDrawnSecondClickMs = 250;
// Few games fade cleared tiles one after another; drawn after the locks and the second
// click for the same reason.
constexpr int kFadeRolls = 10;
// Few games draw their pictures at sub-pixel offsets or float things over the board; drawn
// last of all, after the fade, for the same reason.
constexpr int kSubpixelRolls = 10;
constexpr int kFloaterRolls = 10;
// Floaters other than none, drawn by their place in their enum.
constexpr int kAllFloaters = static_cast<int>(Floaters::kAll);
// Few games shrink their cleared tiles, shake the board after a move, sweep a band down each
// tile or pass a band of light over the board; drawn after the floaters, in that order, for
// the same reason.
constexpr int kShrinkRolls = 10;
constexpr int kShakeBoardRolls = 10;
constexpr int kSweepRolls = 10;
constexpr int kLightBandRolls = 10;

// Few games tick their clicks, act on the release or show the selection otherwise. These
// are drawn last, from a generator of their own, so that every seed draws the rest of its
// game as it always has and draws added to the main one never move these. Its salt is one
// under which the games the end-to-end tests measure draw none of them.
constexpr std::uint64_t kClickDrawSalt = 0x436C69636B75ULL;
constexpr int kClickTickRolls = 10;
constexpr int kMinDrawnClickTickMs = 50;
constexpr int kMaxDrawnClickTickMs = 150;
constexpr int kClickOnRolls = 10;
constexpr int kSelectionRolls = 10;
// Selection looks other than the ring, drawn by their place in their enum.
constexpr int kLastSelection = static_cast<int>(SelectionStyle::kMarker);
// Few games read the cursor's own position: drawn from a generator of its own for the same
// reason, under a salt with which no game the end-to-end tests or the benchmarks measure
// with posted clicks draws it.
constexpr std::uint64_t kCursorDrawSalt = 0x437572736F73ULL;
constexpr int kReadsCursorRolls = 12;

bool Coin(Rng& rng) { return rng.Below(2) == 0; }

int Between(Rng& rng, int min, int max) { return min + rng.Below(max - min + 1); }

int DrawLonePercent(Rng& rng) {
    const int roll = rng.Below(kLoneRolls);
    if (roll < kNoLoneRolls) return 0;
    if (roll < kNoLoneRolls + kFewLoneRolls) return Between(rng, kFewLoneMin, kFewLoneMax);
    return Between(rng, kManyLoneMin, kMaxLonePercent);
}

// One roll in `rolls` draws a value between min and max; the others leave it off.
int RarelyBetween(Rng& rng, int rolls, int min, int max) {
    return rng.Below(rolls) == 0 ? Between(rng, min, max) : 0;
}

}  // namespace

Options RandomGame(std::uint64_t seed) {
    Rng rng(seed);
    Options o;
    o.randomGame = seed;
    o.tiles = static_cast<TileStyle>(rng.Below(kTileStyles));
    o.tileSize = Between(rng, kMinTileSize, kMaxTileSize);
    o.kinds = Between(rng, kMinKinds, kMaxKinds);
    o.special = std::max(0, rng.Below(kSpecialRolls) - (kNoSpecialRolls - 1));
    o.lonePercent = DrawLonePercent(rng);
    o.hintTiles = Between(rng, 1, kMaxHintTiles);
    o.hover = static_cast<HoverEffect>(rng.Below(kHoverEffects));
    o.drift = Coin(rng);
    o.animation = Coin(rng) ? AnimationStyle::kSteps : AnimationStyle::kSmooth;
    o.animationMs = Between(rng, kMinStageMs, kMaxStageMs);
    o.idle = {Coin(rng), Coin(rng), Coin(rng), Coin(rng), Coin(rng)};
    o.hintSeconds = Between(rng, 1, kMaxDrawnHintSeconds);
    o.seed = rng.Next();
    o.locks = RarelyBetween(rng, kLockRolls, 1, kMaxLocks);
    o.secondClickMs =
        RarelyBetween(rng, kSecondClickRolls, kMinDrawnSecondClickMs, kMaxDrawnSecondClickMs);
    o.fade = rng.Below(kFadeRolls) == 0 ? FadeStyle::kTiles : FadeStyle::kTogether;
    o.subpixel = rng.Below(kSubpixelRolls) == 0;
    o.floaters = static_cast<Floaters>(RarelyBetween(rng, kFloaterRolls, 1, kAllFloaters));
    o.removal = rng.Below(kShrinkRolls) == 0 ? RemovalStyle::kShrink : RemovalStyle::kFade;
    o.shakeBoard = rng.Below(kShakeBoardRolls) == 0;
    o.idle.sweep = rng.Below(kSweepRolls) == 0;
    o.lightBand = rng.Below(kLightBandRolls) == 0;
    Rng clicks(seed ^ kClickDrawSalt);
    o.clickTickMs =
        RarelyBetween(clicks, kClickTickRolls, kMinDrawnClickTickMs, kMaxDrawnClickTickMs);
    o.clickOn = clicks.Below(kClickOnRolls) == 0 ? ClickOn::kRelease : ClickOn::kPress;
    o.selection =
        static_cast<SelectionStyle>(RarelyBetween(clicks, kSelectionRolls, 1, kLastSelection));
    Rng cursor(seed ^ kCursorDrawSalt);
    o.readsCursor = cursor.Below(kReadsCursorRolls) == 0;
    return o;
}

}  // namespace practice
