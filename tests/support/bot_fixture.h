#pragma once
// A fresh state record and a fresh fake desktop for every test.

#include <gtest/gtest.h>

#include "fake/desktop_fake.h"
#include "state/bot_state.h"

// Puts every state record back to its value at process start.
void ClearBotState();

class BotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fake::Reset();
        ClearBotState();
        InitState();
    }
    void TearDown() override { fake::Reset(); }
};
