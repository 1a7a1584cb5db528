#include "game/mechanisms/morphs/tree_falling.h"

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"

namespace kibbo {
namespace {

constexpr std::size_t HEROES_NEEDED = 3;

}  // namespace

TreeFalling::TreeFalling(std::string_view tag) : PhysicsMorph(tag) {
    soundCrack = "wood_fault_sound";
}

void TreeFalling::setEventListeners(bool on) {
    PhysicsMorph::setEventListeners(on);
    loop_ = Game::iAm->playStopLoop(on, loop_, "waterfall_loop");
}

void TreeFalling::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) {
    if (isDone != Phase::intact || !other->isFamily<CharacterHero>()) return;
    // A hero's upper box has a tag of its own, and must not count as one more hero.
    const std::string& hero = Character::getChar(other)->classS;
    if (!isAdd) {
        touching.erase(hero);
        return;
    }
    touching.insert(hero);
    if (touching.size() == HEROES_NEEDED) PhysicsMorph::onContactMe(other, contact, isAdd);
}

}  // namespace kibbo
