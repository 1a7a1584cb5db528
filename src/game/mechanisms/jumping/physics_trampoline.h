#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// A trampoline.
class PhysicsTrampoline : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;
};

}  // namespace kibbo
