/*
 * Kills a character once, when its contact with the water begins, with the angel as the death
 * animation chosen beforehand in the constructor.
 */
#include "game/mechanisms/hazards/killing_water.h"

#include "game/characters/heroes/character_hero.h"

namespace kibbo {

KillingWater::KillingWater(std::string_view tag) : PhysicsMovie(tag) {
    charKillAnimation = CharacterHero::_ANGEL;
}

void KillingWater::onContactChar(PhysicsMovie* character, EventAddContact&, bool isAdd) {
    if (!isAdd) return;
    character->die(this);
    character->playSoundHere("water_splash1_now");
}

}  // namespace kibbo
