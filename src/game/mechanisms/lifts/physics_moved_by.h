#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// A device that a switch or a wheel moves.
class PhysicsMovedBy : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;
};

}  // namespace kibbo
