#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// A conveyor belt.
class PhysicsConveyour : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;
};

}  // namespace kibbo
