// The panel's second line: the hotkey before the first run, the run's figures while
// playing, and its summary after it until the next Start.

#include "app/panel/session_line.h"

#include <gtest/gtest.h>

#include "app/cycle_fixture.h"
#include "app/panel/status_line.h"
#include "app/run/cycle_driver.h"
#include "app/run/run_control.h"

namespace {

using cycle_test::CycleDriverTest;
using cycle_test::PaintBoardWithOneMove;

struct SessionFigures {
    std::int32_t moves;
    std::int64_t elapsedMs;
    const char* text;
};

class SessionTextTest : public ::testing::TestWithParam<SessionFigures> {};

TEST_P(SessionTextTest, GivesMovesPaceAndTime) {
    EXPECT_EQ(SessionText(GetParam().moves, GetParam().elapsedMs), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, SessionTextTest,
    ::testing::Values(SessionFigures{0, 0, "0 步 · 0/分 · 0:00"},
                      SessionFigures{12, 20'000, "12 步 · 36/分 · 0:20"},
                      // The first second counts as one, so that one move is not 600 a minute.
                      SessionFigures{1, 100, "1 步 · 60/分 · 0:00"},
                      SessionFigures{7, 59'999, "7 步 · 7/分 · 0:59"},
                      SessionFigures{100, 3'725'000, "100 步 · 2/分 · 1:02:05"}));

class SessionLineTest : public CycleDriverTest {};

TEST_F(SessionLineTest, ShowsTheRunAndKeepsItsSummaryUntilTheNextStart) {
    ApplySavedSettings();
    EXPECT_EQ(fake::SessionText(), "热键 Ctrl+F8");

    PaintBoardWithOneMove();
    OnStart();
    ASSERT_GE(MovesPlayed(), 1);
    fake::AdvanceClock(30'000);
    OnPanelTick();
    EXPECT_EQ(fake::SessionText(), "1 步 · 2/分 · 0:30");

    OnStop();
    ASSERT_TRUE(fake::RunQueuedThread());
    OnChainEnded();
    const std::string summary = fake::SessionText();
    EXPECT_EQ(summary.rfind("1 步 · 2/分 · 0:3", 0), 0u) << summary;
    fake::AdvanceClock(60'000);
    OnPanelTick();
    EXPECT_EQ(fake::SessionText(), summary) << "the summary stands still after the run";
    EXPECT_EQ(fake::PanelHint(), "热键 Ctrl+F8") << "the hint names the hotkey still";

    // The next Start counts from nothing.
    OnStart();
    EXPECT_EQ(fake::SessionText().rfind("0 步", 0), 0u) << fake::SessionText();
}

}  // namespace
