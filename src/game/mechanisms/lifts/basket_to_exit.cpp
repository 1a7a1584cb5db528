/*
 * Turns the heroes' contacts into the lift's switch signal. Contacts keep the set of touching
 * heroes, and each frame `onEF` passes on whether the signal holds, before the lift's own step
 * uses it. The null switcher makes the lift take the signal as it is.
 */
#include "game/mechanisms/lifts/basket_to_exit.h"

#include "game/characters/heroes/character_hero.h"

namespace kibbo {
namespace {

constexpr std::size_t ALL_HEROES = 3;

}  // namespace

void BasketToExit::onEF() {
    contactMySwitch(isDone || (timeNotAll && now() - *timeNotAll < GRACE_MS), nullptr);
    PhysicsLift::onEF();
}

void BasketToExit::onContactMe(PhysicsMovie* other, EventAddContact&, bool isAdd) {
    if (!other->isFamily<CharacterHero>()) return;
    const std::string& hero = Character::getChar(other)->classS;
    if (isAdd) {
        touching.insert(hero);
        if (touching.size() < ALL_HEROES) return;
        isDone = true;
        timeNotAll.reset();
    } else {
        touching.erase(hero);
        isDone = false;
        // Later departures do not move the time, so they cannot lengthen the grace.
        if (!timeNotAll) timeNotAll = now();
    }
}

}  // namespace kibbo
