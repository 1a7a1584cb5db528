/*
 * Moves the boss between his perches by a cycle of animations: a hit shows "boom", its end starts
 * a jump, and the tick flies him until he lands and stands again. Each landing flips isLeft, which
 * picks the direction of the next jump. After showLoose the same cycle sends him straight down to
 * the ground, where the tick has nothing more to do.
 */
#include "game/worlds/osmir/duel/boss_animation.h"

#include <cmath>

#include "game/app/game.h"

namespace kibbo {
namespace {

constexpr double SPARED_MS = 1000;  // after a hit
constexpr int SHOUT_FRAME = 9;
constexpr double JUMP_SPEED = 10;  // pixels for each clock unit
constexpr double DROP = 0.01;      // pixels, by the squares of the tick's number and length

// Degrees, clockwise.
constexpr double JUMP_RIGHT = -10;
constexpr double JUMP_LEFT = -140;
constexpr double JUMP_DOWN = 90;

}  // namespace

BossAnimation::BossAnimation(MovieClip* boss, const MinigameBase& owner)
    : BaseAnimation1f(boss->clip("in_mc")), boss_mc(boss), minigame(owner) {
    staticFrame = "stand";
    isEndAnimsStatic = false;
    endHandler = [this] { bossEndAnimation(); };
    BaseAnimation1f::showAnimation("appear", false);
    Game::iAm->playSound("ninja_jump_j", 0);
    playHere("ninja_down_j delay=0.35");
    addRemFrameTick(&BossAnimation::onEF, true);
}

void BossAnimation::showAnimation(std::string_view label, bool isCyclic, bool stopInTheEnd) {
    if (label == staticFrame && anim() == staticFrame) return;
    // The shout hangs on the inner clip of the standing pose, so it has to come off before the
    // label changes and go on again after. armShout does nothing in the other poses.
    armShout(false);
    BaseAnimation1f::showAnimation(label, isCyclic, stopInTheEnd);
    armShout(true);
}

void BossAnimation::delEvents() {
    armShout(false);
    addRemFrameTick(&BossAnimation::onEF, false);
}

void BossAnimation::armShout(bool on) {
    if (anim() != staticFrame) return;
    addRemFrameScript(get_inner_mc()->clip("body"), SHOUT_FRAME, on, [this] { playHere("boss_take_j"); });
}

bool BossAnimation::checkBullet(Point globalPoint) {
    if (killed || (prevHitTime && now() - *prevHitTime <= SPARED_MS)) return false;
    if (!boss_mc->child("hit_mc")->hitTestPoint(globalPoint)) return false;
    ++kHits;
    if (isJumping()) {
        // "jump_boom" still counts as jumping, so the flight goes on, and landOn then plays the
        // "boom" that leads to the next jump.
        showAnimation("jump_boom");
    } else {
        showStatic();  // so that "boom" starts afresh
        showAnimation("boom", false);
    }
    playHere("arrow_body_j");
    playHere("boss_flickering_j delay=0.1");
    prevHitTime = now();
    return true;
}

void BossAnimation::showLoose() {
    killed = true;
    Game::iAm->stopMusic();
    Game::iAm->playMusic("music_coda_j delay=1.5");
}

void BossAnimation::bossEndAnimation() {
    // The jump waits for the end of "boom", so killed may still be set after the hit that started
    // it.
    if (anim() == "appear")
        showStatic();
    else if (anim() == "boom")
        jump(killed ? JUMP_DOWN : isLeft ? JUMP_RIGHT : JUMP_LEFT);
}

void BossAnimation::jump(double degrees) {
    showAnimation("jump");
    playHere("ninja_jump_j");
    step = 0;
    angleR = toRadians(degrees);
}

void BossAnimation::onEF() {
    if (!isJumping()) return;
    ++step;
    const double k = minigame.dRealFr();
    // A straight flight plus a drop that grows with the square of the tick: at k = 1, tick 20 adds
    // 400 * 0.01 = 4 pixels. The 378 pixels between the perches take about 38 clock units at a
    // slant of 10 degrees.
    boss_mc->setPosition({boss_mc->x() + JUMP_SPEED * std::cos(angleR) * k,
                          boss_mc->y() + JUMP_SPEED * std::sin(angleR) * k + step * step * DROP * k * k});
    // Only x decides the landing, and landOn corrects the height. A jump straight down keeps its x
    // and so meets neither perch.
    if (isLeft && boss_mc->x() >= RIGHT_X)
        landOn({RIGHT_X, RIGHT_Y});
    else if (!isLeft && boss_mc->x() <= LEFT_X)
        landOn({LEFT_X, LEFT_Y});

    if (!killed || boss_mc->y() < DOWN_Y) return;
    boss_mc->setY(DOWN_Y);
    showAnimation("gives_camera", false);
    playHere("boss_excuses_j");
}

void BossAnimation::landOn(Point perch) {
    boss_mc->setPosition(perch);
    anim() == "jump" ? showStatic() : showAnimation("boom", false);
    playHere("ninja_down_j");
    isLeft = !isLeft;
    boss_mc->setScaleX(isLeft ? 1 : -1);
}

void BossAnimation::playHere(std::string_view request) const {
    Game::iAm->playSound(std::string(request), boss_mc->x());
}

}  // namespace kibbo
