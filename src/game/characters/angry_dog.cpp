/*
 * Moves a character that kills others near it and jumps up to a plate. `createMyObject` looks up
 * the plate and the possible victims once, after the base has done its part, and each `onEF` then
 * attacks before it tries the plate. The first kill also sets off a leap with a bark. Contacts add
 * nothing but the sound of landing.
 */
#include "game/characters/angry_dog.h"

#include <cmath>

#include "game/frame/my_func.h"
#include "game/level/physics_world.h"
#include "game/mechanisms/blocks/impact_sound.h"

namespace kibbo {
namespace {

constexpr double SAME_FLOOR = 10;       // pixels between the bottoms of two wheels
constexpr double PLATE_REACH = 50;      // pixels below and beside the plate from which it jumps up
constexpr double PLATE_JUMP_VY = -1.1;  // of the standard jump
constexpr double SIDE_JUMP = 0.9;
constexpr double LANDING_NORMAL = -0.9;  // it lies on top of what it touches
constexpr double LANDING_SPEED = 1;      // metres a second downwards
constexpr double LANDING_GAP_MS = 100;

struct Bark {
    std::string_view label;
    std::string_view sound;
};
constexpr Bark BARKS[] = {{"jump_char1", "dog1_sound"}, {"jump_char2", "dog2_sound"}};

}  // namespace

AngryDog::AngryDog(std::string_view tag) : CharacterOther(tag) {
    objInfoParams.add("jump1Up", jump1Up);
    objInfoParams.add("plateS", plateS);
    objInfoParams.add("dist", dist);
    objInfoParams.add("collideChars", collideChars);
    isContactSwitches = true;
}

void AngryDog::createMyObject() {
    CharacterOther::createMyObject();
    setState(_STAND);
    plate_ = physWorld->getPairById(this, plateS);
    // A list taken once: a character that joins the world later is not in it.
    prey_ = physWorld->getInherited<CharacterOther>();
}

void AngryDog::onEF() {
    CharacterOther::onEF();
    attackNear();
    jumpToPlate();
}

void AngryDog::attackNear() {
    // y grows downwards, so this is the bottom of the wheel. Comparing bottoms lets sizes differ:
    // y 300 with radius 20 and y 290 with radius 30 both stand at 320.
    const double floor = y() + radius;
    for (CharacterOther* character : prey_) {
        if (character == this || character->state() == _KILLED) continue;
        if (std::abs(character->y() + character->radius - floor) >= SAME_FLOOR) continue;
        if (std::abs(character->x() - x()) >= dist) continue;
        character->die(this);
        // Turns the victim towards the dog: one on its left faces right.
        character->setScaleX(character->x() < x() ? 1 : -1);
        jumpToChar(character);
    }
}

void AngryDog::jumpToPlate() {
    if (!plate_ || !jump1Up || _state == _FLY) return;
    const double below = y() - plate_->y();
    if (below > 0 && below < PLATE_REACH && std::abs(x() - plate_->x()) < PLATE_REACH) jump(0, 0, PLATE_JUMP_VY);
}

void AngryDog::jumpToChar(Character* character) {
    if (std::exchange(hasJumpedAtOne_, true)) return;
    // `Character::jump` does nothing unless `isGoState` holds, and standing satisfies it.
    setState(_STAND);
    jumpToSide(character->x() > x());
    // Comes after the leap, whose change to `_FLY` would otherwise replace the bark's label.
    playGav();
}

void AngryDog::jumpToSide(bool right, double k) {
    jump(0, (right ? SIDE_JUMP : -SIDE_JUMP) * k, -SIDE_JUMP * k);
}

void AngryDog::playGav() {
    const Bark& bark = BARKS[MyFunc::random(int(std::size(BARKS)))];
    showAnimation(bark.label);
    playMySound(bark.sound);
}

void AngryDog::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) {
    CharacterOther::onContactMe(other, contact, isAdd);
    const double falling = velocity().y;
    if (contact.point.normal.y >= LANDING_NORMAL || falling <= LANDING_SPEED) return;
    // The gap counts from the last landing that was heard, so a flurry of contacts in one landing
    // sounds once.
    if (lastLandingMs_ && now() - *lastLandingMs_ <= LANDING_GAP_MS) return;
    lastLandingMs_ = now();
    playMySound(withVolume("kibb_fall1", impactVolume(falling)));
}

}  // namespace kibbo
