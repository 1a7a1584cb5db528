#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// Thorns and their like. They throw a hero back, and kill any other character.
class PhysicsDontTouch : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;

    void onContactChar(PhysicsMovie* character, EventAddContact& /*contact*/, bool isAdd) override {
        if (isAdd) character->die(this);
    }
};

}  // namespace kibbo
