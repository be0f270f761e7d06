// The helper against slow casual games: stages of one and two seconds, in steps and
// smooth, whose cleared lines fade out tile by tile. A fading tile keeps its shape while
// its colour changes, as an idle effect does; the helper must still wait for the whole
// animation: no press into it, no invalid move, and near the ideal pace.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "e2e/play_fixture.h"

namespace {

using namespace e2e;

// A move of two-second stages takes six seconds or more: spans long enough for several.
constexpr auto SlowPlayTime = 26s;
constexpr double MinimumRatioOfIdeal = 0.9;

struct SlowCase {
    const char* name;
    const wchar_t* arguments;
};

class SlowAnimationTest : public PlayTest, public ::testing::WithParamInterface<SlowCase> {};

TEST_P(SlowAnimationTest, NoPressIntoTheAnimationAndNearTheIdealPace) {
    ASSERT_NO_FATAL_FAILURE(
        StartPlaying(std::wstring(L"--ready none --fade tiles ") + GetParam().arguments));
    MeasuredPlay measured;
    ASSERT_NO_FATAL_FAILURE(PlayAndMeasure(SlowPlayTime, measured));
    constexpr double Median = 0.5;
    std::printf("%s: %d moves (%d valid), %.2f of the ideal, reaction median %.0f ms\n",
                GetParam().name, measured.play.moves, measured.play.valid, measured.RatioOfIdeal(),
                Percentile(measured.play.reactionsMs, Median));
    EXPECT_GT(measured.play.moves, 0) << "the helper played no move";
    ExpectEveryMoveValid();
    ExpectNoPressWhileAnimating();
    ExpectNearTheIdealPace(measured, MinimumRatioOfIdeal);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, SlowAnimationTest,
    ::testing::Values(SlowCase{"Steps1000", L"--animation steps --animation-ms 1000"},
                      SlowCase{"Smooth1000", L"--animation smooth --animation-ms 1000"},
                      SlowCase{"Steps2000", L"--animation steps --animation-ms 2000"},
                      SlowCase{"Smooth2000", L"--animation smooth --animation-ms 2000"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
