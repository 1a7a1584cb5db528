/*
 * Sends the body on a real leap while the picture stays on the perch, then uses a timer to put the
 * body back. busy_ spans the whole leap, so calls to jumpNow in between do nothing.
 */
#include "game/characters/frog.h"

#include "game/app/game.h"

namespace kibbo {
namespace {

constexpr double AWAY_MS = 4500;
constexpr double LEAP_VX = -0.5;
constexpr double LEAP_VY = -1.3;
constexpr double MOSQUITO_X = 650;  // the right edge: it buzzes off that way

}  // namespace

Frog::Frog(std::string_view tag)
    : Character(tag),
      returnTimer_(
          AWAY_MS, [this] { comeBack(); }, Timer::ONCE) {
    // Takes the characters out of the mask, so the frog meets none of them.
    collideMaskBits = GameSettings::BITS_ALL - GameSettings::BITS_CHAR;
    animParams.emplace(_FLY_ANIM, PLAY_ONCE);
}

void Frog::createMyObject() {
    Character::createMyObject();
    start_ = position();
    setState(_STAND);
    setStatic(true);
}

void Frog::jumpNow() {
    if (busy_ || !aBody) return;
    busy_ = true;
    // A static body would not move, so it is freed before the jump and fixed again in comeBack.
    setStatic(false);
    showAnimation(_STAND);
    jump(0, LEAP_VX, LEAP_VY);
    playMySound("hit_wood1 delay=1.8");
    Game::iAm->playSound("mosquito delay=2", MOSQUITO_X);
    returnTimer_.start();
    setRepeatingTimer(returnTimer_, true);
    showAnimation(_FLY_ANIM);
}

void Frog::comeBack() {
    returnTimer_.stop();
    setRepeatingTimer(returnTimer_, false);
    busy_ = false;
    setPos(start_);
    // Clears the speed left from the leap before the body is put to sleep.
    aBody->setLinearVelocity({});
    putToSleep();
    setStatic(true);
    playMySound("papuas_fall delay=0.3");
}

void Frog::setPositionSpecial(Point) {
    if (ani_mc->anim() == _FLY_ANIM) setPosition(start_);
}

}  // namespace kibbo
