// Each end-to-end run names the ANSI code page it is meant to run under; make sure Wine
// really gave it, or the title lookups below would be tested under one page only.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

namespace {

TEST(CodePageTest, IsTheOneThisRunAsksFor) {
    const char* expected = std::getenv("QUELMAR_EXPECT_CODE_PAGE");
    if (expected == nullptr) GTEST_SKIP() << "no code page asked for";
    EXPECT_EQ(GetACP(), static_cast<UINT>(std::atoi(expected)));
}

}  // namespace
