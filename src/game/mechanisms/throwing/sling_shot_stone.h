#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// What a slingshot shoots. It breaks on the first thing that it hits: frame 2 of its `in_mc`.
class SlingShotStone : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;

    void createMyObject() override;
    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

protected:
    void setEventListeners(bool on) override;
};

}  // namespace kibbo
