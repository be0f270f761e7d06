#include "fade_phases.h"

namespace practice {
namespace {

constexpr int kSharesPerTile = 2;

}  // namespace

FadeWindow StaggeredFade(int place, int count) {
    // Divided, not multiplied by one share, so that the last tile ends exactly at 1.
    const double shares = count + 1;
    return {place / shares, (place + kSharesPerTile) / shares};
}

}  // namespace practice
