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

// How far each edge of a tile's flat area (a gem's table, a flat face, a picture's patch)
// stands from where the look puts it, in pixels: positive further out, negative further in.
struct EdgeMoves {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Any() const { return left != 0 || top != 0 || right != 0 || bottom != 0; }
    friend bool operator==(const EdgeMoves&, const EdgeMoves&) = default;
};

}  // namespace practice
