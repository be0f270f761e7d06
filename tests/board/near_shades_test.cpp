// Shades a unit of colour apart are one kind; anything further apart, and a cell left out
// of play, stays apart.

#include "board/near_shades.h"

#include <gtest/gtest.h>

#include <string>

#include "board/rest.h"

namespace {

struct ShadeCase {
    const char* name;
    ColourList colours;
    ColourList merged;
};

void PrintTo(const ShadeCase& shades, std::ostream* out) { *out << shades.name; }

class NearShadesTest : public ::testing::TestWithParam<ShadeCase> {};

TEST_P(NearShadesTest, TakesTheFirstShadeOfEachKind) {
    EXPECT_EQ(MergeNearShades(GetParam().colours), GetParam().merged);
}

// A cell left out of play is given a colour that differs from the next one's by a unit.
const ColourValue LeftOut = 0xFF000005;

INSTANTIATE_TEST_SUITE_P(
    Shades, NearShadesTest,
    ::testing::Values(
        ShadeCase{"UnitOffInEachChannel",
                  {0x3C31E0, 0x3C31E1, 0x3C32E0, 0x3D31E0, 0x3B30DF},
                  {0x3C31E0, 0x3C31E0, 0x3C31E0, 0x3C31E0, 0x3C31E0}},
        ShadeCase{
            "TwoUnitsOffStayApart", {0x3C31E0, 0x3C31E2, 0x3E31E0}, {0x3C31E0, 0x3C31E2, 0x3E31E0}},
        ShadeCase{"NoChainBeyondAUnitOfTheFirst",
                  {0x000100, 0x000101, 0x000102},
                  {0x000100, 0x000100, 0x000102}},
        ShadeCase{"CarryIntoTheNextChannelIsNoUnit", {0x0000FF, 0x000100}, {0x0000FF, 0x000100}},
        ShadeCase{
            "OffTheScreenIsNoShadeOfWhite", {0x00FFFFFF, 0xFFFFFFFF}, {0x00FFFFFF, 0xFFFFFFFF}},
        ShadeCase{"CellsLeftOutKeepTheirColour",
                  {LeftOut, LeftOut + 1, 0xFF0000, 0xFF0001},
                  {LeftOut, LeftOut + 1, 0xFF0000, 0xFF0000}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
