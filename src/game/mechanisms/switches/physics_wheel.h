#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// A hand wheel.
class PhysicsWheel : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;
};

}  // namespace kibbo
