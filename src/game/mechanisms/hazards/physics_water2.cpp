/*
 * Kills whatever character touches the water, heroes with a swimming death and their own splash,
 * others by the plain call. Beside that it keeps two sounds: bubbling, begun at creation and ended
 * when the listeners go off, and a splash for the level's stone, for which a point test runs each
 * frame.
 */
#include "game/mechanisms/hazards/physics_water2.h"

#include "game/characters/heroes/character_hero.h"
#include "game/level/physics_world.h"

namespace kibbo {

PhysicsWater2::PhysicsWater2(std::string_view tag) : PhysicsDontTouch(tag) {
    collideMyBits = GameSettings::BITS_WATER2;
    collideMaskBits = GameSettings::BITS_CHAR | GameSettings::BITS_ON_WATER;
    objInfoParams.add("isBulbsSnd", isBulbsSnd);
}

void PhysicsWater2::setEventListeners(bool on) {
    PhysicsDontTouch::setEventListeners(on);
    addRemFrameTick(&PhysicsWater2::watchStone, on);
    if (!on && bubbles_) bubbles_->setBulbsSound(false);
}

void PhysicsWater2::onTimerDeleteShapes() {
    setEventListeners(false);
    PhysicsDontTouch::onTimerDeleteShapes();
}

void PhysicsWater2::createMyObject() {
    PhysicsDontTouch::createMyObject();
    stone = physWorld->getPairById(nullptr, "stone");
    if (!isBulbsSnd) return;
    bubbles_ = make<WaterBulbsSound>(x());
    bubbles_->setBulbsSound(true);
}

void PhysicsWater2::onContactChar(PhysicsMovie* character, EventAddContact&, bool isAdd) {
    if (!isAdd) return;
    if (!character->isFamily<CharacterHero>()) return character->die(this);
    // Set before `die`, which is handed this water as the killer.
    charKillAnimation = CharacterHero::_SWIM;
    character->die(this, "water_splash offset=-0.3 vol=3");
}

void PhysicsWater2::watchStone() {
    if (!stone || !myMC->hitTestPoint(stone->globalPoint(), true)) return;
    stone->playSoundHere("rock_fall_water");
    // Forgetting the stone makes later frames return at once, so it splashes a single time.
    stone = nullptr;
}

}  // namespace kibbo
