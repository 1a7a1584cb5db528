#pragma once

#include "game/level/physics_movie.h"

namespace kibbo {

/// A wooden box or cask, which knocks when it lands.
class WoodBlock : public PhysicsMovie {
public:
    using PhysicsMovie::PhysicsMovie;

    void onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) override;

protected:
    void setEventListeners(bool on) override;

private:
    double lastKnockMs_ = 0;
};

}  // namespace kibbo
