#pragma once

#include "game/level/work_zone.h"

namespace kibbo {

/// The old wall across the pass: it falls by itself at a touch, and the heroes are through a moment later.
void oldWallFalls(WorkZone& level, PhysicsMovie& element, Event& event);

}  // namespace kibbo
