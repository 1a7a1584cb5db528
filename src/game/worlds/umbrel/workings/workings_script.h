#pragma once

#include "game/level/work_zone.h"

namespace kibbo {

/// The workings' spring, held down by a big stick: once the stick has left play, the level's first generator
/// starts, as though a switch had turned it on.
void stickFreesTheSpring(WorkZone& level, PhysicsMovie& element, Event& event);

}  // namespace kibbo
