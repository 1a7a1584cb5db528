#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// An invisible block that is solid from every side: ground, a wall, or a ledge that nobody jumps through.
class PhysicsCharNotThrough : public PhysicsMovie {
public:
    explicit PhysicsCharNotThrough(std::string_view tag) : PhysicsMovie(tag) {
        jumpingThrough = false;
        hideInReality();
    }
};

}  // namespace kibbo
