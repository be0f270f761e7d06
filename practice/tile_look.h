#pragma once
// How tiles are drawn and how large they are. The board's grid, and with it every sample
// and click point, stays the same whatever the look: only the tile inside its cell changes.

namespace practice {

enum class TileStyle {
    kGem,      // a cut gem whose flat table holds the kind's colour
    kFlat,     // one colour over the whole face
    kPicture,  // a pattern per kind, the kind's colour only in a small patch
};

constexpr int kMinTileSize = 40;
constexpr int kDefaultTileSize = 44;
constexpr int kMaxTileSize = 48;  // the cell pitch: tiles touch

struct TileLook {
    TileStyle style = TileStyle::kGem;
    int size = kDefaultTileSize;
    friend bool operator==(const TileLook&, const TileLook&) = default;
};

}  // namespace practice
