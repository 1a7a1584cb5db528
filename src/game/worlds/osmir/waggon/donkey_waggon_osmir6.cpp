#include "game/worlds/osmir/waggon/donkey_waggon_osmir6.h"

#include <algorithm>
#include <cmath>

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/switches/physics_switcher.h"

namespace kibbo {
namespace {

constexpr std::string_view BEFORE_GO = "before_go";
constexpr double DENSITY = 10;
constexpr int FRAME_JUMP = 84;
constexpr double APPLES_FALL_S = 0.8;
constexpr double END_OF_ROAD_X = 750;
constexpr double HOOVES_AHEAD = 100;  // px
constexpr std::size_t FULL_LOAD = 3;
constexpr double SHUFFLE_PX = 2;  // a frame

/// Where a hero sits, in px from the axle.
double seatOf(const CharacterHero& hero) {
    return hero.classS == CharacterHero::KIBBO_BIG ? -26 : hero.classS == CharacterHero::KIBBO_SLIM ? 12 : 42;
}

}  // namespace

DonkeyWaggonOsmir6::DonkeyWaggonOsmir6(std::string_view tag) : Character(tag) {
    setClassGeneral<Character>();
    setState(_STAND);
    animParams.emplace(BEFORE_GO, PLAY_AND_HOLD);
    ani_mc->onEndHandler = [this] { setOff(); };
    ownDensity = DENSITY;
}

void DonkeyWaggonOsmir6::setEventListeners(bool on) {
    Character::setEventListeners(on);
    armJumpSound(on);
    addRemFrameTick(&DonkeyWaggonOsmir6::seatRiders, on);
    if (!on) rumble(false);
}

void DonkeyWaggonOsmir6::createMyObject() {
    Character::createMyObject();
    // Heroes in the street pass under the bed and through the wheel. Every touch stops a hero, so one who met the wheel
    // could not walk away, and would hold the waggon up for good.
    collideMaskBits = GameSettings::BITS_CHAR_MASK;
    setAllMyBitsB2(aBody->shapes(), true);
}

void DonkeyWaggonOsmir6::armJumpSound(bool on) {
    addRemFrameScript(ani_mc->i_mc->clip("krest_mc"), FRAME_JUMP, on, [this] { playMySound("ded_jump_j"); });
}

void DonkeyWaggonOsmir6::contactMySwitch(bool on, PhysicsSwitcher* switcher) {
    if (!on || std::exchange(hasApples_, true)) return;
    funcLater([this, switcher] { thank(switcher); }, APPLES_FALL_S);
}

void DonkeyWaggonOsmir6::thank(PhysicsSwitcher* apples) {
    armJumpSound(false);
    if (apples) apples->visible = false;
    showAnimation(BEFORE_GO);
    playMySound("ded_thanks_j");
}

void DonkeyWaggonOsmir6::setOff() {
    previousX_ = x();
    go(Point{END_OF_ROAD_X, y()});
    rumble(true);
}

void DonkeyWaggonOsmir6::rumble(bool on) {
    walkingLoop_ = Game::iAm->playStopLoop(on, walkingLoop_, "donkey_leave_loop_j", x() + HOOVES_AHEAD);
}

void DonkeyWaggonOsmir6::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) {
    if (auto* hero = dynamic_cast<CharacterHero*>(getChar(other))) {
        if (isAdd && greeted_.insert(hero).second) hero->playActionSound("fall");
        hero->setState(_STAND);
        if (!isAdd) {
            riders_.erase(hero);
        } else if (riders_.insert(hero).second) {
            hero->setCharVelocity({});  // hay is soft: he must not bounce out again
        }
    }
    Character::onContactMe(other, contact, isAdd);
}

/// The parasol drops everybody on one spot, so they shuffle apart while the donkey eats.
void DonkeyWaggonOsmir6::seatRiders() {
    if (ani_mc->anim() != BEFORE_GO) return;
    for (CharacterHero* hero : getWZ()->vividi) {
        if (!riders_.contains(hero)) continue;
        const double step = std::clamp(x() + seatOf(*hero) - hero->x(), -SHUFFLE_PX, SHUFFLE_PX);
        hero->setPos(hero->getPosW() + Point{step, 0});
    }
}

void DonkeyWaggonOsmir6::moveMe() {
    Character::moveMe();
    const double travel = std::floor(x() - std::exchange(previousX_, x()));
    if (riders_.size() != FULL_LOAD) return;
    for (CharacterHero* hero : getWZ()->vividi) {
        hero->setState(_STAND);
        hero->setPos(hero->getPosW() + Point{travel, 0});
    }
}

void DonkeyWaggonOsmir6::onCome() {
    rumble(false);
    visible = false;
}

}  // namespace kibbo
