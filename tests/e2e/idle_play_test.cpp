// The helper against a game that never holds still: besides animating its moves, the
// practice game decorates the board while it waits (a glint over the tiles, sparkles,
// marks on the selection and the hovered tile, drifting specks, a pulsing hint). The
// helper must play on: no invalid move, no press while a move animates, and near the pace
// the game's animation and the click pauses allow.

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <tuple>

#include "e2e/play_fixture.h"

namespace {

using namespace e2e;

// Short, since the end-to-end tests run twice (two code pages), yet many moves long.
constexpr auto IdlePlayTime = 11s;
// Generous beside the ideal: Wine's timers and a busy machine cost some pace.
constexpr double MinimumRatioOfIdeal = 0.85;
constexpr auto HintTimeout = 10s;
constexpr double MsPerMinute = 60000;
constexpr double Median = 0.5;
constexpr double NinetiethPercentile = 0.9;

struct IdleKind {
    const char* name;
    const wchar_t* option;  // the value of --idle
    // The game shows its hint before Start, so the helper meets a pulsing tile first.
    bool hintFirst = false;
};

struct MoveAnimation {
    const char* name;
    const wchar_t* options;
};

constexpr IdleKind SingleKinds[] = {
    {"Glint", L"glint"},         {"Sparkle", L"sparkle"}, {"Marks", L"marks"},
    {"Particles", L"particles"}, {"Hint", L"hint", true},
};
constexpr IdleKind AllKinds{"AllKinds", L"all", true};
constexpr MoveAnimation Steps{"Steps", L"--animation steps --animation-ms 150"};
constexpr MoveAnimation Smooth{"Smooth", L"--animation smooth --animation-ms 120"};

// GoogleTest names the parameters of a failed case by these.
void PrintTo(const IdleKind& kind, std::ostream* out) { *out << kind.name; }
void PrintTo(const MoveAnimation& animation, std::ostream* out) { *out << animation.name; }

using IdleCase = std::tuple<IdleKind, MoveAnimation>;

std::string CaseName(const ::testing::TestParamInfo<IdleCase>& info) {
    return std::string(std::get<IdleKind>(info.param).name) +
           std::get<MoveAnimation>(info.param).name;
}

class IdlePlayTest : public PlayTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdlePlayTest, PlaysValidMovesAtRestNearTheIdealPace) {
    const auto& [kind, animation] = GetParam();
    ASSERT_NO_FATAL_FAILURE(
        StartGame(std::wstring(L"--ready none --idle ") + kind.option + L" " + animation.options));
    if (kind.hintFirst) {
        ASSERT_TRUE(WaitUntil([&] { return !Events("hint").empty(); }, HintTimeout))
            << "the game showed no hint";
    }
    ASSERT_NO_FATAL_FAILURE(StartHelper());
    ASSERT_NO_FATAL_FAILURE(PressStart());
    MeasuredPlay measured;
    ASSERT_NO_FATAL_FAILURE(PlayAndMeasure(IdlePlayTime, measured));

    const PlaySummary& play = measured.play;
    std::printf(
        "%s: %d moves (%d valid), %.0f valid/min, reaction median %.0f ms p90 %.0f ms, "
        "%.2f of the ideal\n",
        CaseName({GetParam(), 0}).c_str(), play.moves, play.valid,
        play.valid * MsPerMinute / measured.spanMs, Percentile(play.reactionsMs, Median),
        Percentile(play.reactionsMs, NinetiethPercentile), measured.RatioOfIdeal());
    EXPECT_GT(play.moves, 0) << "the helper played no move";
    ExpectEveryMoveValid();
    ExpectNoPressWhileAnimating();
    ExpectNearTheIdealPace(measured, MinimumRatioOfIdeal);
}

INSTANTIATE_TEST_SUITE_P(IdleKinds, IdlePlayTest,
                         ::testing::Combine(::testing::ValuesIn(SingleKinds),
                                            ::testing::Values(Steps, Smooth)),
                         CaseName);

// scripts/test also plays this one at 150 % under Wine 10.
INSTANTIATE_TEST_SUITE_P(AllIdleKinds, IdlePlayTest,
                         ::testing::Combine(::testing::Values(AllKinds), ::testing::Values(Smooth)),
                         CaseName);

}  // namespace
