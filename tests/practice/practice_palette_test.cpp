#include <gtest/gtest.h>

#include <set>

#include "palette.h"

namespace practice {
namespace {

TEST(PracticePalette, TilesAreDistinctAndNeverTheReadyOrBackgroundColour) {
    const std::set<std::uint32_t> distinct(kTileColours.begin(), kTileColours.end());
    EXPECT_EQ(distinct.size(), kTileColours.size());
    for (const std::uint32_t colour : kTileColours) {
        EXPECT_NE(colour, kReadyColour);
        EXPECT_NE(colour, kBackgroundColour);
        EXPECT_NE(colour, kBoardFrameColour);
        EXPECT_NE(colour, kSelectionColour);
    }
}

TEST(PracticePalette, ReadyColourIsTheHelpersBlue) {
    EXPECT_EQ(kReadyColour, Colour(0x00, 0x38, 0xA0));
}

}  // namespace
}  // namespace practice
