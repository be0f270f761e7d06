#pragma once
// How far each tile's colour reaches from its sample point: up, down, left and right,
// in the game window's own units. A tile at rest shows the same reaches as every other
// tile of its kind; a tile a pixel or more off its cell reaches further on one side.
// Decoration drawn over a tile can only cut a reach short, never lengthen it.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "desktop/desktop.h"

// Up, down, left, right.
inline constexpr std::size_t ReachDirections = 4;
// The farthest a reach is followed, a cell pitch: a sample point may lie well off its
// tile's centre (the practice game's lies 11 px above it), and the colour of a tile that
// fills its face is followed past its edge however far the tile is off its cell, as long
// as it still covers the sample point. A reach this long went on beyond what was read (in
// a game without gaps it runs on into a neighbour of the same kind), so it is never taken
// as longer than another.
inline constexpr std::int32_t MaxReach = 48;
inline constexpr std::size_t ReachProbesPerCell = ReachDirections * MaxReach;

using TileReach = std::array<std::uint8_t, ReachDirections>;
using ReachList = std::vector<TileReach>;

// Appends the points to read for one sample point's reaches, in the order
// ReachFromProbes takes them.
void AddReachProbes(std::int32_t x, std::int32_t y, std::vector<std::int32_t>& xs,
                    std::vector<std::int32_t>& ys);

// The reaches of the colour at a sample point, from the colours read at its probes.
TileReach ReachFromProbes(ColourValue centre, std::span<const ColourValue> probes);
