// The passes that complete a line of three within a row.

#include "search/cell_geometry.h"
#include "search/pair_scan.h"
#include "search/passes.h"

namespace {

// A, B, T: T is right of B; C comes from above, below or right of T.
constexpr std::int32_t RowPairRightDifference = 1;
constexpr std::int32_t RowPairRightTarget = StepRight;
constexpr Guard RowPairRightGuards[] = {
    {NotLastColumn, GuardedCell::PairFirst},
    {NotLastColumn, GuardedCell::PairSecond},
    {NotFirstColumn, GuardedCell::Candidate},
};
constexpr std::int32_t RowPairRightOffsets[] = {
    RowPairRightTarget + StepUp, RowPairRightTarget + StepDown, RowPairRightTarget + StepRight};

// T, A, B: T is left of A; C comes from above, left or below T. The candidate's column is
// checked twice; each true answer processes pending events.
constexpr std::int32_t RowPairLeftDifference = 1;
constexpr std::int32_t RowPairLeftTarget = StepLeft;
constexpr Guard RowPairLeftGuards[] = {
    {NotLastColumn, GuardedCell::Candidate},
    {NotLastColumn, GuardedCell::PairFirst},
    {NotFirstColumn, GuardedCell::PairFirst},
    {NotLastColumn, GuardedCell::Candidate},
};
constexpr std::int32_t RowPairLeftOffsets[] = {
    RowPairLeftTarget + StepUp, RowPairLeftTarget + StepLeft, RowPairLeftTarget + StepDown};

// A, T, B: T is the gap between A and B; C comes from below or above T.
constexpr std::int32_t RowSplitDifference = 2;
constexpr std::int32_t RowSplitTarget = StepLeft;
constexpr Guard RowSplitGuards[] = {
    {NotLastColumn, GuardedCell::Candidate},
};
constexpr std::int32_t RowSplitOffsets[] = {RowSplitTarget + StepDown, RowSplitTarget + StepUp};

// The first pass measures from B without recording it as the anchor.
constexpr PatternRow RowPairRightRow{.pairDifference = RowPairRightDifference,
                                     .anchor = PairCell::Second,
                                     .keepsAnchor = false,
                                     .guards = RowPairRightGuards,
                                     .candidateOffsets = RowPairRightOffsets,
                                     .targetOffset = RowPairRightTarget};
constexpr PatternRow RowPairLeftRow{.pairDifference = RowPairLeftDifference,
                                    .anchor = PairCell::First,
                                    .keepsAnchor = true,
                                    .guards = RowPairLeftGuards,
                                    .candidateOffsets = RowPairLeftOffsets,
                                    .targetOffset = RowPairLeftTarget};
constexpr PatternRow RowSplitRow{.pairDifference = RowSplitDifference,
                                 .anchor = PairCell::Second,
                                 .keepsAnchor = true,
                                 .guards = RowSplitGuards,
                                 .candidateOffsets = RowSplitOffsets,
                                 .targetOffset = RowSplitTarget};

}  // namespace

bool RowPairRight() { return ScanPairs(RowPairRightRow); }
bool RowPairLeft() { return ScanPairs(RowPairLeftRow); }
bool RowSplit() { return ScanPairs(RowSplitRow); }
