#pragma once
// Where the window draws the board and the ready button. A helper samples colours at
// screen points measured from the window's outer corner but clicks at the same numbers
// as client points; the two differ by the window frame, so each tile is placed to hold
// both points for the frame the window really has.

#include <optional>

#include "board.h"
#include "tile_look.h"

namespace practice {

// Numbers the helper uses: sample point = outer corner + these; click point = client + these.
// Kept apart on purpose: the game's own copy is what lets a test catch a wrong one in the helper.
constexpr int kFirstCellX = 284;
constexpr int kFirstCellY = 112;
constexpr int kCellPitch = 48;
constexpr int kTileSize = 44;
constexpr int kReadyProbeX = 284;  // from the outer corner
constexpr int kReadyProbeY = 212;
constexpr int kReadyClickX = 382;  // client point
constexpr int kReadyClickY = 387;

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;   // exclusive
    int bottom = 0;  // exclusive
    bool Contains(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    bool Empty() const { return left >= right || top >= bottom; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The pixels in both; Empty when they do not meet.
Rect Intersection(const Rect& a, const Rect& b);

// Client origin minus outer corner, both in screen coordinates.
struct Frame {
    int x = 0;
    int y = 0;
};

// The helper's points for a cell: the sample point in client coordinates, and the click point.
Point SamplePointInClient(Cell cell, Frame frame);
Point ClickPoint(Cell cell);

// The tile of a cell in client coordinates, as today's 44-pixel gems stand.
Rect TileRect(Cell cell, Frame frame);
// The tile of a cell drawn in the given look. Tiles are centred between the sample point
// and the click point; a gem smaller than the default keeps the default gem's top edge, so
// that its table still holds the sample point under a tall caption.
Rect TileRect(Cell cell, Frame frame, const TileLook& look);
// The sample point's place inside every tile of the look, from the tile's top-left corner.
Point SampleOffsetInTile(Frame frame, const TileLook& look);
// The cell whose default tile, widened to the full pitch, holds the client point; the grid
// is the same for every look.
std::optional<Cell> CellAt(Point client, Frame frame);
// The ready button in client coordinates: holds the probe point and the click point.
Rect ReadyButtonRect(Frame frame);
// The area the board covers, for repainting; the same for every look.
Rect BoardRect(Frame frame);

}  // namespace practice
