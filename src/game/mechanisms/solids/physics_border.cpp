#include "game/mechanisms/solids/physics_border.h"

#include "game/characters/heroes/character_hero.h"

namespace kibbo {
namespace {

/// A contact normal that points down more steeply than this belongs to something that lies on the border.
constexpr double FROM_ABOVE = 0.9;

}  // namespace

PhysicsBorder::PhysicsBorder(std::string_view tag) : PhysicsCharNotThrough(tag) {
    collideMyBits = GameSettings::BITS_BORDER;
    collideMaskBits = GameSettings::BITS_ALL - GameSettings::BITS_BORDER;
    myAddMeInXml = false;
    charKillAnimation = CharacterHero::_ANGEL;
    tryJump = false;
}

void PhysicsBorder::setEventListeners(bool on) {
    PhysicsCharNotThrough::setEventListeners(on);
    setContactListeners(on);
}

void PhysicsBorder::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool) {
    if (!other || contact.point.normal.y <= FROM_ABOVE) return;
    if (!other->isFamily<CharacterHero>()) return other->removeOnlyPhysics();
    if (Character* hero = Character::getChar(other); hero && !hero->killed) hero->die(this);
}

}  // namespace kibbo
