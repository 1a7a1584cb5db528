#pragma once

#include "game/level/work_zone.h"

namespace kibbo {

/// The pirates' jetty: the jolly boat, let go by its lever, wins the level when it reaches either end of its fall.
void boatLetDown(WorkZone& level, PhysicsMovie& element, Event& event);

}  // namespace kibbo
