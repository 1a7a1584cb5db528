#pragma once

#include "game/level/work_zone.h"

namespace kibbo {

/// The orchard in the wood: once the gulper has eaten its fill and flown off, the heroes are through a while later.
void gulperFed(WorkZone& level, PhysicsMovie& element, Event& event);

}  // namespace kibbo
