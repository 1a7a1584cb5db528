#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace engine::physics {

using Polygon = std::vector<Point>;

/// Cuts an outline of either winding into convex pieces that Box2D accepts. There are none when it has no area or
/// crosses itself.
std::vector<Polygon> convexPieces(Polygon outline);

}  // namespace engine::physics
