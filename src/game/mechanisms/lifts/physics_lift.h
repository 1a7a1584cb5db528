#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// A lift.
class PhysicsLift : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;
};

}  // namespace kibbo
