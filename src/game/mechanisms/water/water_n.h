#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// A spring of water, which is heard where it runs.
class WaterN : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;

    void createMyObject() override;
};

}  // namespace kibbo
