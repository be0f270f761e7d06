// The passes that complete a line of three within a column.

#include "search/cell_geometry.h"
#include "search/pair_scan.h"
#include "search/passes.h"

namespace {

constexpr std::int32_t ColumnPairDifference = StepDown;

// T, A, B top to bottom: T is above A; C comes from left of, above or right of T.
constexpr std::int32_t ColumnPairUpTarget = StepUp;
constexpr Guard ColumnPairUpGuards[] = {
    {NotFirstColumn, GuardedCell::Candidate},
    {NotFirstRow, GuardedCell::PairFirst},
};
constexpr std::int32_t ColumnPairUpOffsets[] = {
    ColumnPairUpTarget + StepLeft, ColumnPairUpTarget + StepUp, ColumnPairUpTarget + StepRight};

// A, B, T top to bottom: T is below B; C comes from left of, below or right of T. The row
// guard never refuses a pair that is one cell apart in a column; it paces event handling.
constexpr std::int32_t ColumnPairDownTarget = StepDown;
constexpr Guard ColumnPairDownGuards[] = {
    {NotFirstRow, GuardedCell::PairSecond},
};
constexpr std::int32_t ColumnPairDownOffsets[] = {ColumnPairDownTarget + StepLeft,
                                                  ColumnPairDownTarget + StepDown,
                                                  ColumnPairDownTarget + StepRight};

constexpr PatternRow ColumnPairUpRow{.pairDifference = ColumnPairDifference,
                                     .anchor = PairCell::First,
                                     .keepsAnchor = true,
                                     .guards = ColumnPairUpGuards,
                                     .candidateOffsets = ColumnPairUpOffsets,
                                     .targetOffset = ColumnPairUpTarget};
constexpr PatternRow ColumnPairDownRow{.pairDifference = ColumnPairDifference,
                                       .anchor = PairCell::Second,
                                       .keepsAnchor = true,
                                       .guards = ColumnPairDownGuards,
                                       .candidateOffsets = ColumnPairDownOffsets,
                                       .targetOffset = ColumnPairDownTarget};

}  // namespace

bool ColumnPairUp() { return ScanPairs(ColumnPairUpRow); }
bool ColumnPairDown() { return ScanPairs(ColumnPairDownRow); }
