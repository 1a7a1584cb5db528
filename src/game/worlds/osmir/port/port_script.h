#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// The port's level script: once all the heroes are aboard, their boat sails.
void sailFromPort(WorkZone& level, PhysicsMovie& element, Event& event);

}  // namespace kibbo
