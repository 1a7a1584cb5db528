#pragma once

#include "game/level/work_zone.h"

namespace kibbo {

/// The gunner's deck: knocking the gunner out wins the level, a little after he falls.
void gunnerKnockedOut(WorkZone& level, PhysicsMovie& element, Event& event);

}  // namespace kibbo
