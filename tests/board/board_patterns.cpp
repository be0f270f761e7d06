#include "board_patterns.h"

#include <gtest/gtest.h>

#include "board/capture.h"

namespace board_test {

ColourList MakeBoard(const CellColour& colourOf) {
    ColourList colours;
    for (int cell = 1; cell <= CellCount; ++cell) colours.push_back(colourOf(cell));
    return colours;
}

std::string CellRange(int first, int last) {
    std::string text;
    for (int cell = first; cell <= last; ++cell) {
        if (!text.empty()) text += ',';
        text += std::to_string(cell);
    }
    return text;
}

std::vector<std::string> SingleCells(int first, int last) {
    std::vector<std::string> texts;
    for (int cell = first; cell <= last; ++cell) texts.push_back(std::to_string(cell));
    return texts;
}

namespace {

// The cell numbers of one group text, or nothing when its format is wrong.
std::vector<int> CellsOf(const std::string& text) {
    std::vector<int> cells;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string token = text.substr(start, comma - start);
        const bool plain = !token.empty() && token.size() <= 2 && token[0] != '0' &&
                           token.find_first_not_of("0123456789") == std::string::npos;
        if (!plain) return {};
        cells.push_back(std::stoi(token));
        start = comma + 1;
    }
    return cells;
}

}  // namespace

void ExpectWellFormedGroups(const GroupList& groups, const ColourList& colours) {
    ASSERT_FALSE(groups.empty());
    std::vector<int> listedIn(colours.size() + 1, -1);
    int previousLeading = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::string& text = groups[g];
        SCOPED_TRACE("entry " + std::to_string(g + 1) + ": \"" + text + "\"");
        EXPECT_NE(text.front(), ',');
        EXPECT_NE(text.back(), ',');
        EXPECT_EQ(text.find(",,"), std::string::npos);
        const std::vector<int> cells = CellsOf(text);
        ASSERT_FALSE(cells.empty()) << "not a list of plain cell numbers";
        EXPECT_GT(cells.front(), previousLeading) << "leading numbers must increase";
        previousLeading = cells.front();
        EXPECT_EQ(TextToInt(text), cells.front());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const int cell = cells[i];
            ASSERT_GE(cell, 1);
            ASSERT_LE(cell, static_cast<int>(colours.size()));
            if (i > 0) {
                EXPECT_GT(cell, cells[i - 1]) << "cells must ascend";
            }
            EXPECT_EQ(listedIn[cell], -1) << "cell " << cell << " listed twice";
            listedIn[cell] = static_cast<int>(g);
            EXPECT_EQ(colours[cell - 1], colours[cells.front() - 1]) << "cell " << cell;
        }
    }
    EXPECT_EQ(groups.front().substr(0, groups.front().find(',')), "1");
    for (std::size_t cell = 1; cell <= colours.size(); ++cell) {
        ASSERT_NE(listedIn[cell], -1) << "cell " << cell << " missing";
        // A cell of the same colour as an earlier cell must sit in that cell's entry.
        for (std::size_t earlier = 1; earlier < cell; ++earlier) {
            if (colours[earlier - 1] == colours[cell - 1]) {
                EXPECT_EQ(listedIn[earlier], listedIn[cell]) << earlier << " and " << cell;
                break;
            }
        }
    }
}

}  // namespace board_test
