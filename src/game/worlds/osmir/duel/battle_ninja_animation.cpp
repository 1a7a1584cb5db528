/*
 * Walks a ninja to within reach of a guard, then alternates strikes and rests until he is killed
 * or sent back. The tick only moves him; the end of each "hit" dispatches HIT and restarts the
 * timer that calls strike again. The clip must be in place before construction, since its x is
 * kept as the way home.
 */
#include "game/worlds/osmir/duel/battle_ninja_animation.h"

#include "game/app/game.h"
#include "game/frame/my_func.h"

namespace kibbo {
namespace {

constexpr double WALK_SPEED = 1.1;        // pixels for each clock unit
constexpr double STRIKING_DISTANCE = 50;  // pixels
constexpr double DISTANCE_SPREAD = 5;
constexpr double REST_MS = 1000;  // between strikes
constexpr int YELPS = 5;

}  // namespace

BattleNinjaAnimation::BattleNinjaAnimation(MovieClip* ninja, const MinigameBase& owner)
    : NinjaAnimation(ninja),
      minigame(owner),
      startX(ninja->x()),
      hitTimeout(
          REST_MS, [this] { strike(); }, Timer::ONCE) {
    isEndAnimsStatic = false;
    addRemFrameTick(&BattleNinjaAnimation::onEF, true);
}

void BattleNinjaAnimation::delEvents() {
    hitTimeout.stop();
    addRemFrameTick(&BattleNinjaAnimation::onEF, false);
}

void BattleNinjaAnimation::ninjaEndAnimation() {
    if (anim() == "hit") {
        dispatchEvent(HIT);
        showStatic();
        hitTimeout.restart();
    } else if (anim() == "killed") {
        // Tick and timer go off first, because a listener to KILLED may drop him.
        delEvents();
        dispatchEvent(KILLED);
    }
}

bool BattleNinjaAnimation::checkBullet(Cocos& bullet, Point globalPoint) {
    return !killed && NinjaAnimation::checkBullet(bullet, globalPoint);
}

void BattleNinjaAnimation::reactBulletHit(Cocos&) {
    showKilled();
    Game::iAm->playSound("arrow_body" + std::to_string(1 + MyFunc::random(YELPS)) + "_j", ninja_mc->x());
}

void BattleNinjaAnimation::showKilled() {
    killed = true;
    showAnimation("killed", false);
    hitTimeout.stop();
}

void BattleNinjaAnimation::go(const MovieClip& guard) {
    kibbo = &guard;
    const double distance = STRIKING_DISTANCE + DISTANCE_SPREAD * randomFraction();
    // He stops on his own side of the guard: with the guard at 300 and a distance of 52, he heads
    // for 248 from the left or 352 from the right.
    walkTo(guard.x() > ninja_mc->x() ? guard.x() - distance : guard.x() + distance);
}

void BattleNinjaAnimation::goBack() {
    kibbo = nullptr;
    hitTimeout.stop();
    walkTo(startX);
    ninja_mc->setScaleX(-ninja_mc->scaleX());
    // Must follow walkTo, which resets side to 1 or -1. Doubling it doubles the speed.
    side *= 2;
}

void BattleNinjaAnimation::walkTo(double targetX) {
    showAnimation("go");
    destX = targetX;
    side = destX > ninja_mc->x() ? 1 : -1;
}

void BattleNinjaAnimation::onEF() {
    if (anim() != "go") return;
    ninja_mc->setX(ninja_mc->x() + side * minigame.dRealFr() * WALK_SPEED);
    // Multiplying by side lets one test serve both directions. Without a guard he is running home
    // and never strikes.
    if (kibbo && (ninja_mc->x() - destX) * side >= 0) strike();
}

void BattleNinjaAnimation::strike() {
    // Leaves "hit" first, so that the next strike starts from its beginning.
    showStatic();
    showAnimation("hit", false);
}

}  // namespace kibbo
