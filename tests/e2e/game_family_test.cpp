// The helper against games drawn and behaving unlike the practice game's default: flat
// tiles with gaps and touching, pictures with only a small flat patch at the centre, a
// hint on both tiles of a swap, hover effects, a tile slowly changing colour, texts and
// sparks floating over the board, and games drawn at random. Every game ignores presses
// until its animation's own end. The helper must play on: no invalid move, no press while
// a move animates, and near the pace the game's animation and the click pauses allow.

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "e2e/play_fixture.h"

namespace {

using namespace e2e;

constexpr auto FamilyPlayTime = 11s;
// A random game may animate a second or more a move: a span that starts or ends inside a
// long cascade costs a short span a large share of its moves, so these play longer.
constexpr auto RandomGamePlayTime = 22s;
// A text over the board costs its games up to 15 % of the pace (measured 0.88 to 0.91):
// in a short span one move more or less is 5 %, so these play longer.
constexpr auto FloaterPlayTime = 22s;
// Pictures that differ from cell to cell must not hold play at any time of a long game.
constexpr auto SubpixelPlayTime = 120s;
constexpr double MinimumRatioOfIdeal = 0.85;
constexpr double SeveralBehavioursMinimumRatio = 0.75;
// A game living a move in stages of its own is played as near its pace as a plain one
// (measured 0.94 to 0.98); only what floats over the board may cost more.
constexpr double MoveLifeMinimumRatio = 0.9;
// Of the moves the helper plays, the game takes this share at least: a move pressed into
// the game's own answer, or lost in its click slot, is not taken (TakenEnough allows a game
// with a click tick the one move that teaches it).
constexpr double MinimumTakenShare = 0.95;
constexpr auto HintTimeout = 10s;
constexpr double MsPerMinute = 60000;
constexpr double Median = 0.5;

struct FamilyGame {
    const char* name;
    const wchar_t* options;
    // The game shows its hint before Start, so the helper meets pulsing tiles first.
    bool hintFirst = false;
    Milliseconds playTime = FamilyPlayTime;
    double minimumRatio = MinimumRatioOfIdeal;
};

void PrintTo(const FamilyGame& game, std::ostream* out) { *out << game.name; }

class GameFamilyPlayTest : public PlayTest, public ::testing::WithParamInterface<FamilyGame> {};

TEST_P(GameFamilyPlayTest, PlaysValidMovesAtRestNearTheIdealPace) {
    const FamilyGame& game = GetParam();
    ASSERT_NO_FATAL_FAILURE(StartGame(std::wstring(L"--ready none ") + game.options));
    // What the game was, as it logged it: a random game's drawn look and behaviour.
    SCOPED_TRACE(practice_log::FirstEvent(ReadLines(log_), "start"));
    if (game.hintFirst) {
        ASSERT_TRUE(WaitUntil([&] { return !Events("hint").empty(); }, HintTimeout))
            << "the game showed no hint";
    }
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    ASSERT_NO_FATAL_FAILURE(PressStart());
    MeasuredPlay measured;
    ASSERT_NO_FATAL_FAILURE(PlayAndMeasure(game.playTime, measured));

    const PlaySummary& play = measured.play;
    std::printf(
        "%s: %d moves (%d valid), %.2f of those played taken, %.0f valid/min, reaction median "
        "%.0f ms, %.2f of the ideal\n",
        game.name, play.moves, play.valid, TakenShare(play),
        play.valid * MsPerMinute / measured.spanMs, Percentile(play.reactionsMs, Median),
        measured.RatioOfIdeal());
    EXPECT_GT(play.moves, 0) << "the helper played no move";
    ExpectEveryMoveValid();
    ExpectNoPressWhileAnimating();
    EXPECT_TRUE(TakenEnough(play, MinimumTakenShare))
        << TakenShare(play) << " of the moves played taken: " << play.presses << " presses for "
        << play.moves << " moves";
    ExpectNearTheIdealPace(measured, game.minimumRatio);
}

std::string NameOf(const ::testing::TestParamInfo<FamilyGame>& info) { return info.param.name; }

// scripts/test also plays FlatSmooth and PictureSmooth at 150 % under Wine 10.
INSTANTIATE_TEST_SUITE_P(
    Tiles, GameFamilyPlayTest,
    ::testing::Values(
        FamilyGame{"GemSteps", L"--tiles gem --animation steps --animation-ms 150"},
        FamilyGame{"GemSmooth", L"--tiles gem --animation smooth --animation-ms 120"},
        FamilyGame{"FlatSteps",
                   L"--tiles flat --tile-size 40 --animation steps --animation-ms 150"},
        FamilyGame{"FlatSmooth",
                   L"--tiles flat --tile-size 40 --animation smooth --animation-ms 120"},
        FamilyGame{"FlatTouchingSteps",
                   L"--tiles flat --tile-size 48 --animation steps --animation-ms 150"},
        FamilyGame{"FlatTouchingSmooth",
                   L"--tiles flat --tile-size 48 --animation smooth --animation-ms 120"},
        FamilyGame{"PictureSteps", L"--tiles picture --animation steps --animation-ms 150"},
        FamilyGame{"PictureSmooth", L"--tiles picture --animation smooth --animation-ms 120"}),
    NameOf);

INSTANTIATE_TEST_SUITE_P(
    IdleEffects, GameFamilyPlayTest,
    ::testing::Values(
        FamilyGame{"TwoTileHintFirst",
                   L"--idle hint --hint-tiles 2 --hint-seconds 1 --animation smooth "
                   L"--animation-ms 120",
                   true},
        FamilyGame{"HoverFrame", L"--hover frame --animation smooth --animation-ms 120"},
        FamilyGame{"HoverGlow", L"--hover glow --animation smooth --animation-ms 120"},
        FamilyGame{"HoverGrow", L"--hover grow --animation smooth --animation-ms 120"},
        FamilyGame{"FlatHoverGrow",
                   L"--tiles flat --tile-size 40 --hover grow --animation smooth "
                   L"--animation-ms 120"},
        FamilyGame{"Drift", L"--drift --animation smooth --animation-ms 120"},
        // Nearly every move brings a tile of a new colour; one that stands in a known
        // kind's shape once it has fallen is played at once, others hold still 90 ms first
        // (scripts/bench measures a game where most tiles are lone).
        FamilyGame{"SpecialAndLone",
                   L"--kinds 5 --special 2 --lone 20 --animation smooth --animation-ms 120"}),
    NameOf);

// Things drawn over a still board that cross tile centres: a score text rising from each
// cleared line for a second, sparks flying across the board at rest.
INSTANTIATE_TEST_SUITE_P(
    Floaters, GameFamilyPlayTest,
    ::testing::Values(
        FamilyGame{"RisingText", L"--floaters text --animation smooth --animation-ms 120", false,
                   FloaterPlayTime},
        FamilyGame{"WhiteRisingText",
                   L"--floaters text --white-score-text --animation smooth --animation-ms 120",
                   false, FloaterPlayTime},
        FamilyGame{"Sparks", L"--floaters sparks --animation smooth --animation-ms 120", false,
                   FloaterPlayTime}),
    NameOf);

// Pictures drawn at fractions of a pixel: a kind's colour reaches a pixel further or less
// far from cell to cell, and one kind shows its colour a unit off in some cells.
INSTANTIATE_TEST_SUITE_P(SubpixelPictures, GameFamilyPlayTest,
                         ::testing::Values(FamilyGame{
                             "GemSmooth", L"--subpixel --animation smooth --animation-ms 120",
                             false, SubpixelPlayTime}),
                         NameOf);

// A move's life as real games live it: clicks read on a logic tick with one click slot,
// a press into an animation kept as the next selection, the selection's colour pulsing
// through its centre; clicks acting on release and queued while tiles move; a pause with
// the line, then tiles shrinking while those above fall from rest; the whole board
// shaking after a move. And effects over many tiles at rest: a glint sweeping the upper
// part of every tile, a band of light crossing the board.
INSTANTIATE_TEST_SUITE_P(
    MoveLives, GameFamilyPlayTest,
    ::testing::Values(
        // The ideal counts the tick a player cannot see: a whole tick between the clicks
        // and half a tick before the swap.
        FamilyGame{"ClickTickPulsingSelection",
                   L"--click-tick 100 --selection frame-pulse --removal shrink --animation "
                   L"smooth --animation-ms 100",
                   false, FamilyPlayTime, MoveLifeMinimumRatio},
        // Its selection is a ring the helper does not read: the move that teaches it the
        // tick loses its first click and leaves its second selected unseen, so the move
        // tried again swaps at its first click and must send no second.
        FamilyGame{"ClickTickUnseenSelection",
                   L"--click-tick 120 --animation smooth --animation-ms 120", false, FamilyPlayTime,
                   MoveLifeMinimumRatio},
        FamilyGame{"ClicksOnRelease",
                   L"--click-on release --selection marker --animation smooth --animation-ms 100",
                   false, FamilyPlayTime, MoveLifeMinimumRatio},
        FamilyGame{"BoardShake", L"--shake-board --animation smooth --animation-ms 120", false,
                   FamilyPlayTime, MoveLifeMinimumRatio},
        FamilyGame{"IdleSweep", L"--idle sweep --animation smooth --animation-ms 120", false,
                   FamilyPlayTime, MoveLifeMinimumRatio},
        FamilyGame{"LightBand", L"--light-band --animation smooth --animation-ms 120", false,
                   FamilyPlayTime, MoveLifeMinimumRatio}),
    NameOf);

// Games drawn at random: each seed's game is logged in its start line, shown on failure.
INSTANTIATE_TEST_SUITE_P(
    RandomGames, GameFamilyPlayTest,
    ::testing::Values(FamilyGame{"Random11", L"--random-game 11", false, RandomGamePlayTime},
                      FamilyGame{"Random23", L"--random-game 23", false, RandomGamePlayTime},
                      FamilyGame{"Random37", L"--random-game 37", false, RandomGamePlayTime},
                      FamilyGame{"Random52", L"--random-game 52", false, RandomGamePlayTime},
                      // Several behaviours of a move's life at once: clicks read on a tick
                      // under a hover glow, a sweep down each tile and a band of light, with
                      // four kinds whose long cascades make a short span's pace uneven
                      // (measured 0.83 to 0.94).
                      FamilyGame{"Random119", L"--random-game 119", false, RandomGamePlayTime,
                                 SeveralBehavioursMinimumRatio}),
    NameOf);

}  // namespace
