#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// A board, a stick or a swing that turns freely about its origin.
class PhysicsSwing : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;

    void createMyObject() override;
};

/// A giant wheel that a motor keeps turning clockwise about its origin.
class RollingWheel : public PhysicsMovie {
public:
    explicit RollingWheel(std::string_view tag) : PhysicsMovie(tag) { jumpingThrough = false; }

    void createMyObject() override;
};

}  // namespace kibbo
