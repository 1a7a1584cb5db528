#pragma once

#include "game/level/work_zone.h"

namespace kibbo {

/// The dog wood: once the fruit lover who came down for his fruit has been chased off, the dog lets the
/// heroes by.
void dogLetsThemBy(WorkZone& level, PhysicsMovie& element, Event& event);

}  // namespace kibbo
