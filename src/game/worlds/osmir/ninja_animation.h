#pragma once

#include "game/frame/base_animation.h"

namespace kibbo {

class Cocos;

/// Drives a ninja of the boat fight or the duel: a clip with the labelled figure `in_mc` and the target `hit_mc`.
class NinjaAnimation : public BaseAnimation1f {
public:
    explicit NinjaAnimation(MovieClip* ninja);

    /// Switches off its ticks and delays. It is never on the stage itself, so its minigame must call this.
    virtual void delEvents() {}

    /// Whether the projectile, at this point of the stage, counts as a hit.
    virtual bool checkBullet(Cocos& bullet, Point globalPoint);

    const Ref<MovieClip> ninja_mc;
    int kHits = 0;

protected:
    virtual void ninjaEndAnimation();
    virtual void reactBulletHit(Cocos& bullet);

    double delay_stars = 0.1;  ///< seconds from a hit to the sound of seeing stars

private:
    std::optional<double> prevHitTime;  // ms
};

}  // namespace kibbo
