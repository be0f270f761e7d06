#include "app/startup/start_program.h"

#include <gtest/gtest.h>

#include "support/bot_fixture.h"

namespace {

class StartProgramTest : public BotTest {};

TEST_F(StartProgramTest, ShowsThePanelAndRunsTheLoopAndReturnsZero) {
    EXPECT_EQ(StartProgram(), 0);
    EXPECT_TRUE(fake::ControlWindowShown());
    EXPECT_EQ(fake::MessageLoopsRun(), 1);
    EXPECT_EQ(fake::StartupFailuresShown(), 0);
    EXPECT_EQ(fake::OtherInstanceShown(), 0);
}

TEST_F(StartProgramTest, PanelThatCannotBeCreatedIsReportedAndEndsWithNonZero) {
    fake::FailControlWindow();
    EXPECT_NE(StartProgram(), 0);
    EXPECT_EQ(fake::StartupFailuresShown(), 1) << "the failure must be shown, not swallowed";
    EXPECT_EQ(fake::MessageLoopsRun(), 0) << "an invisible program would wait for ever";
}

TEST_F(StartProgramTest, SecondCopyShowsTheFirstOnesPanelAndEndsWithZero) {
    fake::RunOtherInstance();
    EXPECT_EQ(StartProgram(), 0);
    EXPECT_EQ(fake::OtherInstanceShown(), 1);
    EXPECT_FALSE(fake::ControlWindowShown()) << "two panels would play the same game";
    EXPECT_EQ(fake::MessageLoopsRun(), 0);
}

}  // namespace
