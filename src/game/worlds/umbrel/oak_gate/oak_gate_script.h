#pragma once

#include "game/level/work_zone.h"

namespace kibbo {

/// The forest guard's gate: whatever a switch of the level does, the guard looks up to see what it was.
void guardLooksUp(WorkZone& level, PhysicsMovie& element, Event& event);

}  // namespace kibbo
