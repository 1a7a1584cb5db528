/*
 * Decides whether a projectile's point hits the ninja, counts the hit and plays "boom" with its
 * sounds. The end of "boom" brings back the standing pose.
 */
#include "game/worlds/osmir/ninja_animation.h"

#include "game/app/game.h"
#include "game/frame/my_func.h"
#include "game/minigames/cocos.h"

namespace kibbo {
namespace {

constexpr double SPARED_MS = 1500;  // after a hit

}  // namespace

NinjaAnimation::NinjaAnimation(MovieClip* ninja) : BaseAnimation1f(ninja->clip("in_mc")), ninja_mc(ninja) {
    staticFrame = "stand";
    showStatic();
    endHandler = [this] { ninjaEndAnimation(); };
}

void NinjaAnimation::ninjaEndAnimation() {
    if (anim() == "boom") showStatic();
}

bool NinjaAnimation::checkBullet(Cocos& bullet, Point globalPoint) {
    // After a hit at 1000 ms, projectiles up to and including 2500 ms return false and are not
    // counted. A miss does not restart this time.
    if (prevHitTime && now() - *prevHitTime <= SPARED_MS) return false;
    if (!ninja_mc->child("hit_mc")->hitTestPoint(globalPoint)) return false;
    ++kHits;
    reactBulletHit(bullet);
    prevHitTime = now();
    return true;
}

void NinjaAnimation::reactBulletHit(Cocos& bullet) {
    showStatic();  // so that "boom" starts afresh
    showAnimation("boom", false);
    Cocos::sound(bullet.x());
    Game::iAm->playSound("stars_sound delay=" + MyFunc::numberText(delay_stars), bullet.x());
}

}  // namespace kibbo
