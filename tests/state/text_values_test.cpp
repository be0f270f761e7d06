#include "state/text_values.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    const char* text;
    int integer;
    double real;
};

class TextNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TextNumberTest, ReadsLeadingNumber) {
    EXPECT_EQ(TextToInt(GetParam().text), GetParam().integer) << GetParam().text;
    EXPECT_DOUBLE_EQ(TextToReal(GetParam().text), GetParam().real) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, TextNumberTest,
                         ::testing::Values(NumberCase{"3,17,20", 3, 3.0},
                                           NumberCase{"42", 42, 42.0}, NumberCase{"", 0, 0.0},
                                           NumberCase{",", 0, 0.0}, NumberCase{"abc", 0, 0.0},
                                           NumberCase{"  \t7x", 7, 7.0},
                                           NumberCase{"-12", -12, -12.0}, NumberCase{"+5", 5, 5.0},
                                           NumberCase{"-", 0, 0.0}, NumberCase{"2.5e1", 2, 25.0},
                                           NumberCase{"1e", 1, 1.0}, NumberCase{"0x10", 0, 0.0},
                                           NumberCase{"inf", 0, 0.0}));

TEST(SplitTextTest, FollowsSeparatorRules) {
    EXPECT_EQ(SplitText(""), TextList{});
    EXPECT_EQ(SplitText("42"), TextList{"42"});
    EXPECT_EQ(SplitText("1,2,3"), (TextList{"1", "2", "3"}));
    EXPECT_EQ(SplitText("1,2,"), (TextList{"1", "2"}));
    EXPECT_EQ(SplitText("1,,2"), (TextList{"1", "", "2"}));
}

}  // namespace
