#pragma once

#include "game/level/work_zone.h"

namespace kibbo {

/// The bay's last night: as the heroes reach the way out by sea, the octopus rises out of the water and shuts it, the
/// ground shakes, the camp's dog leaps aside, and the level ends on that sight, with no cheering.
void octopusRises(WorkZone& level, PhysicsMovie& element, Event& event);

}  // namespace kibbo
