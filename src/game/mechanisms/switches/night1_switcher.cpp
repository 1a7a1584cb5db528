/*
 * Calls die() on characters that touch it until turnOn() finds the switch on, then fires once: the
 * stone gets a new density and the dog leaves physics.
 */
#include "game/mechanisms/switches/night1_switcher.h"

#include "game/app/game.h"
#include "game/characters/angry_dog.h"
#include "game/level/physics_world.h"

namespace kibbo {
namespace {

constexpr double FALLING_STONE_DENSITY = 0.01;

}  // namespace

void Night1Switcher::onContactChar(PhysicsMovie* character, EventAddContact&, bool isAdd) {
    if (isAdd && !fired_) character->die(this);
}

void Night1Switcher::turnOn(bool armed) {
    PhysicsSwitcher::turnOn(armed);
    // The base call may switch the state, so it has to come first; fired_ keeps later polls from
    // firing again.
    if (switcherOn && !fired_) fire();
}

void Night1Switcher::fire() {
    fired_ = true;
    changeDensity(FALLING_STONE_DENSITY);
    if (auto* dog = dynamic_cast<AngryDog*>(physWorld->getPairById2(std::nullopt, "angry_dog"))) {
        dog->playGav();
        dog->removeOnlyPhysics();
    }
    Game::iAm->playSound("monster_eat delay=0.2");
    Game::iAm->playSound("hit_rock4_stereo delay=0.2");
}

}  // namespace kibbo
