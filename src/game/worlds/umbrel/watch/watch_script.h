#pragma once

#include "game/level/work_zone.h"

namespace kibbo {

/// The pirates' watch on the bay: once both its guards are knocked out, the heroes are through a moment later.
void watchKnockedOut(WorkZone& level, PhysicsMovie& element, Event& event);

}  // namespace kibbo
