#pragma once
// Where the game draws its board and its ready button, for the tests, benchmarks and the
// demo. Written apart from the helper's own constants, so that a test built on these
// numbers catches a wrong one in the helper. Platform-neutral and header-only.

namespace geometry {

inline constexpr int BoardSide = 8;
inline constexpr int CellCount = BoardSide * BoardSide;
// Cell 1's sample point lies this far from the game window's outer top-left corner;
// the next cell in a row or column lies one pitch further on.
inline constexpr int FirstCellX = 284;
inline constexpr int FirstCellY = 112;
inline constexpr int CellPitch = 48;

// The ready button: the colour it shows at the probe point (from the window's outer
// corner), and where a click on it lands (in client coordinates).
inline constexpr int ReadyProbeX = 284;
inline constexpr int ReadyProbeY = 212;
inline constexpr unsigned ReadyColour = 0xA03800;
inline constexpr int ReadyClickX = 382;
inline constexpr int ReadyClickY = 387;

// Sample point of the cell in this column or row (0-based) for a window at (left, top).
constexpr int ColumnX(int left, int column) { return left + FirstCellX + CellPitch * column; }
constexpr int RowY(int top, int row) { return top + FirstCellY + CellPitch * row; }

// Sample point of cell n (1 to 64, row by row) for a window at (left, top).
constexpr int CellX(int left, int cell) { return ColumnX(left, (cell - 1) % BoardSide); }
constexpr int CellY(int top, int cell) { return RowY(top, (cell - 1) / BoardSide); }

}  // namespace geometry
