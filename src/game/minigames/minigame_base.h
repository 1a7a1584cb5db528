#pragma once

#include "engine/core/geometry.h"

namespace kibbo {

class Cocos;

/// What a projectile needs of the minigame in which it flies.
class MinigameBase {
public:
    /// The length of the minigame's latest tick, in clock units.
    virtual double dRealFr() const = 0;

    /// Called in every tick of a flight, with the projectile's origin on the stage. The minigame tests its targets,
    /// and removes or bursts a projectile that has hit one.
    virtual void checkHitBullet(Cocos& bullet, engine::Point globalPoint) = 0;

protected:
    ~MinigameBase() = default;
};

}  // namespace kibbo
