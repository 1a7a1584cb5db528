#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// A switch, which a hero arms by standing at it.
class PhysicsSwitcher : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;

    /// Lets the element arm this switch.
    void addCheckWith(PhysicsMovie* element) { checkWith.push_back(element); }

    std::vector<PhysicsMovie*> checkWith;
};

}  // namespace kibbo
