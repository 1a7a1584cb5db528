#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// A comic.
class Mult : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;

    void stopMult() { myMC->stop(); }
};

}  // namespace kibbo
