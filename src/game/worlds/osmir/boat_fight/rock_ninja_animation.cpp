/*
 * Takes a ninja from waiting on a drifting rock to leaping aboard or drowning, with one tick
 * handler that branches on isFalling and on the running animation. Once the rock has carried him
 * past the leap line he goes into "fly_attack" and falls until he strikes the heroes' boat. If he
 * is knocked into "boom" first, the end of that animation starts "fly_killed", and he drops into
 * the water instead.
 */
#include "game/worlds/osmir/boat_fight/rock_ninja_animation.h"

#include "game/app/game.h"
#include "game/hints/tip.h"
#include "game/worlds/osmir/boat_fight/mini_gam_boat_osmir.h"

namespace kibbo {
namespace {

constexpr double FALL_SPEED = 13;  // pixels for each clock unit
constexpr double LEAP_X = 170;
constexpr double LEAP_REACH = 40;  // how far ahead of his origin he flies
constexpr double DECK_Y = 420;
constexpr double GONE_Y = 600;
constexpr double WARN_X = 360;  // a little over two seconds before he leaps

}  // namespace

RockNinjaAnimation::RockNinjaAnimation(MovieClip* ninja, MiniGamBoatOsmir& owner)
    : NinjaAnimation(ninja), minigame(owner) {
    delay_stars = 1;
    addRemFrameTick(&RockNinjaAnimation::onEF, true);
}

bool RockNinjaAnimation::checkBullet(Cocos& bullet, Point globalPoint) {
    // Only a standing or leaping ninja can be hit, so a second stone can't count against one who
    // is already reeling or sinking.
    return (anim() == "stand" || anim() == "fly_attack") && NinjaAnimation::checkBullet(bullet, globalPoint);
}

void RockNinjaAnimation::ninjaEndAnimation() {
    if (anim() != "boom") return;
    isEndAnimsStatic = false;
    showAnimation("fly_killed");
    isFalling = true;
}

void RockNinjaAnimation::leap(double screenX) {
    Game::iAm->playSound("spittle_sound_quick", screenX);
    showAnimation("fly_attack");
    showWarning(CALM);
    DisplayObject* hit_mc = ninja_mc->child("hit_mc");
    // The target moves with the figure, which the leap draws ahead of the clip's origin.
    hit_mc->setX(hit_mc->x() - LEAP_REACH);
    isFalling = true;
}

void RockNinjaAnimation::showWarning(int frame) {
    MovieClip* leap_mc = ninja_mc->clip("leap_mc");
    leap_mc->gotoAndStop(frame);
    Tip::showControlsOfLayout(*leap_mc);
}

Point RockNinjaAnimation::screenPosition() const {
    const Container* rock = ninja_mc->parent();
    // Sums the offsets of ninja, rock and sliding layer, since his own x hardly tells where he is
    // on the screen. Only offsets are added, so a scaled or turned rock would falsify it.
    return ninja_mc->position() + rock->position() + rock->parent()->position();
}

bool RockNinjaAnimation::isAboutToLeap() const {
    return !isFalling && anim() == "stand" && screenPosition().x < WARN_X;
}

void RockNinjaAnimation::onEF() {
    const Point at = screenPosition();
    const auto fall = [this] { ninja_mc->setY(ninja_mc->y() + FALL_SPEED * minigame.dRealFr()); };

    if (!isFalling) {
        if (anim() == "stand" && at.x < LEAP_X) leap(at.x);
    } else if (at.y <= DECK_Y) {
        fall();
    } else if (anim() == "fly_attack") {
        // This branch runs on each tick below the deck, some 14 clock units from 420 to 600 at
        // speed 13, but the strike is reported just once.
        if (!std::exchange(destroyedOnce, true)) minigame.boomPlayer(false);
        if (at.y <= GONE_Y) fall();
    } else if (anim() == "fly_killed") {
        Game::iAm->playSound("ninja_water_j", at.x);
        showAnimation("killed");
    } else if (anim() == "killed") {
        delEvents();
    }
}

}  // namespace kibbo
