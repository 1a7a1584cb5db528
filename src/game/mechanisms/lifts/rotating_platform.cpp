/*
 * Turns a body from the vertical step alone, setting both spin and angle in each frame: a step of
 * 2 gives -1 radian a second and -0.04 radians a frame.
 */
#include "game/mechanisms/lifts/rotating_platform.h"

#include "game/characters/heroes/character_hero.h"

namespace kibbo {
namespace {

constexpr double SPIN_PER_MOVE = -0.5;   // radians a second
constexpr double TURN_PER_MOVE = -0.02;  // radians a frame

}  // namespace

// Replaces the base step entirely, so nothing here hovers, shifts or carries a partner.
void RotatingPlatform::onEF() {
    aBody->setAngularVelocity(SPIN_PER_MOVE * _MoveY);
    setPos(std::nullopt, aBody->angle() + TURN_PER_MOVE * _MoveY);
    playStopLoopSound(_MoveY != 0);
}

void RotatingPlatform::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) {
    PhysicsMovedBy::onContactMe(other, contact, isAdd);
    // A sleeping body would not follow the turning platform.
    if (isAdd && _MoveY != 0 && other->isFamily<CharacterHero>()) Character::getChar(other)->wakeUp();
}

}  // namespace kibbo
