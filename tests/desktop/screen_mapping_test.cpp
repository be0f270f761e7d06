// Points in a window's own units mapped to the real pixels a display scale shows them at.

#include "desktop/screen_mapping.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/monitors.h"

namespace {

constexpr WindowRect GameAtOrigin{0, 0, 800, 600};
constexpr WindowRect GameAway{100, 50, 900, 650};
// On monitors left of and above the main one, where the screen's coordinates are negative.
constexpr WindowRect GameOnTheLeft = monitors::GameOnTheLeft;
constexpr WindowRect GameAbove = monitors::GameAbove;

struct MappingCase {
    const char* name;
    WindowRect own;
    WindowRect real;
    std::int32_t x, y;          // in the window's own units
    std::int32_t realX, realY;  // expected real pixel
};

class ScreenMappingTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(ScreenMappingTest, MapsToTheCentreOfTheStretchedBlock) {
    const MappingCase& c = GetParam();
    const ScreenMapping mapping(c.own, c.real);
    EXPECT_EQ(mapping.MapX(c.x), c.realX) << c.name;
    EXPECT_EQ(mapping.MapY(c.y), c.realY) << c.name;
}

// First cell's sample point (284, 112), the ready probe (284, 212) and the corners, at
// 100, 125, 150 and 200 %. The expected numbers are floor((p + 1/2) * scale).
INSTANTIATE_TEST_SUITE_P(
    Scales, ScreenMappingTest,
    ::testing::Values(
        MappingCase{"100 % first cell", GameAtOrigin, GameAtOrigin, 284, 112, 284, 112},
        MappingCase{"100 % last cell", GameAtOrigin, GameAtOrigin, 620, 448, 620, 448},
        MappingCase{"100 % corner", GameAtOrigin, GameAtOrigin, 0, 0, 0, 0},
        MappingCase{"100 % off the window", GameAtOrigin, GameAtOrigin, -7, 900, -7, 900},
        MappingCase{"125 % first cell", GameAtOrigin, {0, 0, 1000, 750}, 284, 112, 355, 140},
        MappingCase{"125 % ready probe", GameAtOrigin, {0, 0, 1000, 750}, 284, 212, 355, 265},
        MappingCase{"125 % corner", GameAtOrigin, {0, 0, 1000, 750}, 0, 0, 0, 0},
        MappingCase{"125 % second pixel", GameAtOrigin, {0, 0, 1000, 750}, 1, 1, 1, 1},
        MappingCase{"125 % fourth pixel", GameAtOrigin, {0, 0, 1000, 750}, 3, 3, 4, 4},
        MappingCase{"150 % first cell", GameAtOrigin, {0, 0, 1200, 900}, 284, 112, 426, 168},
        MappingCase{"150 % last cell", GameAtOrigin, {0, 0, 1200, 900}, 620, 448, 930, 672},
        MappingCase{"150 % ready probe", GameAtOrigin, {0, 0, 1200, 900}, 284, 212, 426, 318},
        MappingCase{"150 % corner", GameAtOrigin, {0, 0, 1200, 900}, 0, 0, 0, 0},
        MappingCase{"150 % second pixel", GameAtOrigin, {0, 0, 1200, 900}, 1, 1, 2, 2},
        MappingCase{"150 % left of the window", GameAtOrigin, {0, 0, 1200, 900}, -1, -2, -1, -3},
        MappingCase{"200 % first cell", GameAtOrigin, {0, 0, 1600, 1200}, 284, 112, 569, 225},
        MappingCase{"200 % corner", GameAtOrigin, {0, 0, 1600, 1200}, 0, 0, 1, 1},
        MappingCase{"100 % window away", GameAway, GameAway, 384, 162, 384, 162},
        MappingCase{"150 % window away", GameAway, {150, 75, 1350, 975}, 384, 162, 576, 243},
        MappingCase{"125 % window away", GameAway, {125, 63, 1125, 813}, 100, 50, 125, 63},
        MappingCase{"unequal axes", GameAtOrigin, {0, 0, 1000, 900}, 284, 112, 355, 168},
        MappingCase{"100 % on the left", GameOnTheLeft, GameOnTheLeft, -1316, -188, -1316, -188},
        MappingCase{"150 % on the left first cell",
                    GameOnTheLeft,
                    {-2400, -450, -1200, 450},
                    -1316,
                    -188,
                    -1974,
                    -282},
        MappingCase{"150 % left of a window on the left",
                    GameOnTheLeft,
                    {-2400, -450, -1200, 450},
                    -1601,
                    -302,
                    -2401,
                    -453},
        MappingCase{
            "125 % above first cell", GameAbove, {125, -1125, 1125, -375}, 384, -788, 480, -985}));

TEST(ScreenMapping, IsTheIdentityByDefaultAndAtScaleOne) {
    EXPECT_TRUE(ScreenMapping().IsIdentity());
    EXPECT_TRUE(ScreenMapping(GameAway, GameAway).IsIdentity());
    EXPECT_FALSE(ScreenMapping(GameAtOrigin, {0, 0, 1200, 900}).IsIdentity());
    // A window moved but not stretched still reads where it shows.
    EXPECT_FALSE(ScreenMapping(GameAtOrigin, GameAway).IsIdentity());
}

TEST(ScreenMapping, EveryPointOfAnUnscaledWindowReadsWhereItIs) {
    const ScreenMapping mapping(GameAtOrigin, GameAtOrigin);
    for (std::int32_t v = -50; v < 1100; ++v) {
        ASSERT_EQ(mapping.MapX(v), v);
        ASSERT_EQ(mapping.MapY(v), v);
    }
}

TEST(ScreenMapping, AnEmptyRectangleLeavesItsAxesAlone) {
    const ScreenMapping minimised({0, 0, 0, 0}, {0, 0, 1200, 900});
    EXPECT_TRUE(minimised.IsIdentity());
    EXPECT_EQ(minimised.MapX(284), 284);
    const ScreenMapping noRealRect(GameAtOrigin, {});
    EXPECT_TRUE(noRealRect.IsIdentity());
}

// Each own pixel maps to the real pixel holding its block's centre, so neighbours never
// share a real pixel when the window is stretched.
TEST(ScreenMapping, HoldsEachBlocksCentreAndKeepsNeighboursApart) {
    for (const std::int32_t realWidth : {800, 1000, 1200, 1600}) {
        const ScreenMapping mapping(GameAtOrigin, {0, 0, realWidth, 600});
        std::int32_t previous = mapping.MapX(-1);
        for (std::int32_t x = 0; x < 800; ++x) {
            const std::int32_t mapped = mapping.MapX(x);
            // The block's centre (x + 1/2) * w / 800 lies in [mapped, mapped + 1).
            EXPECT_LE(mapped * 1600, (2 * x + 1) * realWidth) << realWidth << " " << x;
            EXPECT_GT((mapped + 1) * 1600, (2 * x + 1) * realWidth) << realWidth << " " << x;
            EXPECT_GT(mapped, previous);
            previous = mapped;
        }
    }
}

}  // namespace
