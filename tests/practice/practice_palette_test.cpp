#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "palette.h"
#include "tile_colours.h"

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

TEST(PracticePalette, NoKindsColourIsOneKeptForLoneTiles) {
    for (const std::uint32_t colour : kTileColours) {
        EXPECT_TRUE(IsTileColour(colour));
        EXPECT_FALSE(IsLoneColour(colour)) << std::hex << colour;
    }
    EXPECT_TRUE(IsLoneColour(Colour(0x02, 0x86, 0xFE)));
    EXPECT_FALSE(IsLoneColour(Colour(0x02, 0x86, 0xFF)));
}

TEST(PracticePalette, AvoidTileColoursStepsOffEveryTableColour) {
    const KindColours colours(4);
    for (int kind = 0; kind <= kLastLoneKind; ++kind) {
        const std::uint32_t table = colours.Of(static_cast<std::int8_t>(kind));
        const std::uint32_t moved = AvoidTileColours(table);
        EXPECT_FALSE(IsTableColour(moved)) << kind;
        EXPECT_NE(moved, table);
    }
}

TEST(PracticePalette, EachLoneNumberHasAColourOfItsOwnNearNoKindsColour) {
    constexpr int kFewSteps = 12;
    const KindColours colours(11);
    std::set<std::uint32_t> lone;
    for (int kind = 0; kind < kPaletteSize; ++kind) {
        EXPECT_EQ(colours.Of(static_cast<std::int8_t>(kind)), kTileColours[kind]);
    }
    for (int kind = kFirstLoneKind; kind <= kLastLoneKind; ++kind) {
        const std::uint32_t colour = colours.Of(static_cast<std::int8_t>(kind));
        EXPECT_TRUE(IsLoneColour(colour));
        EXPECT_FALSE(IsTileColour(colour));
        EXPECT_TRUE(lone.insert(colour).second) << "lone colours are all different";
        for (const std::uint32_t palette : kTileColours) {
            int most = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                const int a = static_cast<int>((colour >> shift) & 0xFF);
                const int b = static_cast<int>((palette >> shift) & 0xFF);
                most = std::max(most, a > b ? a - b : b - a);
            }
            EXPECT_GT(most, kFewSteps);
        }
    }
    const KindColours again(11);
    const KindColours other(12);
    EXPECT_EQ(again.Of(kFirstLoneKind), colours.Of(kFirstLoneKind));
    int differ = 0;
    for (int kind = kFirstLoneKind; kind <= kLastLoneKind; ++kind) {
        differ +=
            other.Of(static_cast<std::int8_t>(kind)) != colours.Of(static_cast<std::int8_t>(kind));
    }
    EXPECT_GT(differ, kLoneKinds / 2) << "each game draws its own";
}

}  // namespace
}  // namespace practice
