#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// A hint in a level.
class Tip : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;

    virtual void show(bool on, bool /*hideOthers*/ = true) { myMC->visible = on; }
    void showInGame(bool on) { visible = on; }
};

}  // namespace kibbo
