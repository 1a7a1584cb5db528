#pragma once

#include "engine/physics/pairs.h"

namespace engine::physics {

/// Adds a touch to the pair for every two pieces that meet as the bodies stand now.
void findTouches(Pair& pair);

/// Ground is laid from many polygons, and whatever rests on one sinks in just enough to catch on the next one's edge:
/// a wheel hops, a crate stops dead. Marks the touches with static pieces that lie wholly below a static face which
/// the same piece rests on.
void markSeams(Pairs::Table& pairs);

}  // namespace engine::physics
