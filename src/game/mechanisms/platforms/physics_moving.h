#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// A platform that travels to and fro.
class PhysicsMoving : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;
};

}  // namespace kibbo
