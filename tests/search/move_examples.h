#pragma once
// Boards with one pattern each, and which two cells are clicked on them, target first:
// shared by the search's own tests and the tests that play them through the whole cycle.

#include <ostream>
#include <vector>

namespace move_examples {

// Why a case plays differently from the bare pattern rule.
enum class Mend {
    None,
    OffBoard,  // the target lies beyond the board
    NotASwap,  // the pattern pairs cells that do not touch, or A, B, T are not in line
    Missed,    // no pattern sees the move; the last pass finds it
};

struct Example {
    const char* name;
    std::vector<std::vector<int>> groups;
    std::vector<int> clicks;  // target, candidate; empty when nothing is played
    Mend mend = Mend::None;
};

// Every group here is the only repeated colour on its board unless named with others.
inline const Example RowExamples[] = {
    {"LastPairOfGroupPlaysLeft", {{18, 20, 21}}, {19, 18}},
    {"RightCAboveT", {{7, 13, 14, 30}}, {15, 7}},
    {"RightCRightOfT", {{33, 34, 36, 50}}, {35, 36}},
    {"RightTEndsRowSkipsNextRowStart", {{6, 7, 9, 16}}, {8, 16}},
    {"RightNothingWhenAEndsRow", {{2, 8, 9}}, {}},
    {"RightNothingWhenBEndsRow", {{1, 7, 8}}, {}},
    {"RightPlaysEvenWhenTHoldsColour", {{11, 12, 13, 14}}, {13, 14}},
    {"LeftCBelowT", {{20, 21, 27}}, {19, 27}},
    {"LeftCLeftOfT", {{18, 20, 21, 40}}, {19, 18}},
    {"LeftTStartsRowSkipsPreviousRowEnd", {{8, 10, 11, 17}}, {9, 17}},
    {"LeftNothingWhenAStartsRow", {{7, 9, 10}}, {}},
    {"SplitCBelowT", {{3, 5, 12}}, {4, 12}},
    {"SplitCAboveT", {{12, 19, 21, 50}}, {20, 12}},
    {"SplitNothingWhenTEndsRow", {{7, 9, 16}}, {}},
    {"SplitAcrossRowEnd", {{8, 10, 17}}, {}, Mend::NotASwap},
    {"SplitAcrossRowEndLowerCandidate", {{1, 8, 10, 17}}, {9, 10}, Mend::Missed},
};

inline const Example ColumnExamples[] = {
    {"UpCAboveT", {{4, 20, 28, 35}}, {12, 4}},
    {"UpLowestCandidateWins", {{4, 11, 13, 20, 28, 40}}, {12, 4}},
    {"UpPlaysEvenWhenTHoldsColour", {{4, 12, 20, 28, 50}}, {12, 4}},
    {"UpAcrossLeftEdge", {{8, 17, 25, 30}}, {}, Mend::NotASwap},
    {"UpAcrossLeftEdgeThenRightNeighbour", {{8, 10, 17, 25}}, {9, 10}, Mend::NotASwap},
    {"UpNothingWhenRightNeighbourWraps", {{17, 24, 32}}, {}},
    {"UpColumnOneTileAboveT", {{1, 17, 25, 40}}, {9, 1}, Mend::Missed},
    {"UpColumnOneTileLeftOfT", {{9, 18, 26, 40}}, {10, 9}, Mend::Missed},
    {"DownCRightOfT", {{20, 28, 37, 50}}, {36, 37}},
    {"DownLowestCandidateWins", {{20, 28, 35, 37, 44}}, {36, 35}},
    {"DownInColumnOne", {{1, 9, 25}}, {17, 25}},
    {"DownAcrossLeftEdge", {{1, 9, 16, 30}}, {}, Mend::NotASwap},
    {"DownAcrossLeftEdgeThenBelow", {{1, 9, 16, 25}}, {17, 25}, Mend::NotASwap},
    {"DownAcrossRightEdge", {{8, 16, 25, 40}}, {}, Mend::NotASwap},
    {"DownAtBottomEdge", {{48, 56, 63}}, {64, 63}},
    {"DownTargetBeyondBoard", {{49, 57, 64}}, {}, Mend::OffBoard},
    {"DownTargetBeyondBoardSearchGoesOn", {{49, 57, 64}, {50, 52, 59}}, {51, 59}, Mend::OffBoard},
};

// Moves that no pattern reads, and the order the last pass tries them in.
inline const Example MissedExamples[] = {
    {"VerticalSplitThirdRight", {{20, 29, 36, 50}}, {28, 29}, Mend::Missed},
    {"VerticalSplitThirdLeft", {{20, 27, 36}}, {28, 27}, Mend::Missed},
    {"VerticalSplitAlone", {{20, 36, 50}}, {}},
    {"ColumnPairBrokenByCellBetweenAbove", {{4, 20, 24, 28}}, {12, 4}, Mend::Missed},
    {"AboveBeforeLeft", {{4, 11, 20, 24, 28}}, {12, 4}, Mend::Missed},
    {"LeftWhenNothingAbove", {{11, 20, 24, 28}}, {12, 11}, Mend::Missed},
    {"LowerTargetFirst", {{20, 29, 36}, {41, 50, 57}}, {28, 29}, Mend::Missed},
};

// Scan order: pass first, then group, then pair, then candidate.
inline const Example OrderExamples[] = {
    {"EarlierPassBeatsEarlierGroup", {{18, 20, 21}, {33, 34, 36}}, {35, 36}},
    {"EarlierGroupWithinPass", {{7, 13, 14}, {33, 34, 36}}, {15, 7}},
    {"EarlierPairBeatsEarlierCandidate", {{12, 13, 18, 19, 22}}, {14, 22}},
    {"ColumnBeforeSplit", {{4, 11, 13, 20, 28}}, {12, 4}},
    {"PatternBeforeLastPass", {{4, 20, 28}, {41, 50, 57}}, {12, 4}},
};

inline void PrintTo(const Example& example, std::ostream* out) { *out << example.name; }

}  // namespace move_examples
