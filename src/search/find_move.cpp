#include "search/find_move.h"

#include "search/passes.h"

namespace {
// Pattern order decides which of several moves is played; the catch-all comes last.
constexpr bool (*const Chain[])() = {RowPairRight,   RowPairLeft, ColumnPairUp,
                                     ColumnPairDown, RowSplit,    AnyMove};
}  // namespace

bool FindMove() {
    for (const auto pass : Chain) {
        if (pass()) return true;
    }
    return false;
}
