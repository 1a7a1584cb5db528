#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// A block that is solid from every side.
class PhysicsCharNotThrough : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;
};

}  // namespace kibbo
