#include "search/find_move.h"

#include "search/passes.h"

namespace {
// Pattern order decides which of several moves is played; the catch-all comes last.
constexpr bool (*const Passes[])() = {RowPairRight,   RowPairLeft, ColumnPairUp,
                                      ColumnPairDown, RowSplit,    AnyMove};
}  // namespace

bool FindMove() {
    for (const auto pass : Passes) {
        if (pass()) return true;
    }
    return false;
}
