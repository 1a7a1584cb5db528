/*
 * Tests the heroes against the marker's area once a frame and makes those who are walking towards
 * a goal jump.
 */
#include "game/mechanisms/climbing/jump_point.h"

#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {

JumpPoint::JumpPoint(std::string_view tag) : PhysicsMovie(tag) {
    objInfoParams.add("isUp", isUp);
    PhysicsMovie::hideInReality();
}

void JumpPoint::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    // Without automatic jumps this passes false even when listeners go on, so the marker never
    // ticks.
    addRemFrameTick(&JumpPoint::onEF, on && CharacterHero::autoJump());
}

void JumpPoint::removeOnlyPhysics() {
    addRemFrameTick(&JumpPoint::onEF, false);
}

bool JumpPoint::firesFor(const CharacterHero& hero) const {
    if (scaleY() <= 0 || !hero.isGoing() || !hero.goPoint) return false;
    // The product is positive when the goal lies on the side the marker faces: with scaleX -1, a
    // hero at 300 bound for 200 gives 100 and jumps.
    return (isUp || (hero.goPoint->x - hero.x()) * scaleX() > 0) && hitTestPoint(hero.globalPoint());
}

void JumpPoint::onEF() {
    for (CharacterHero* hero : getWZ()->vividi) {
        if (!firesFor(*hero)) continue;
        if (isUp) {
            hero->jumpUp();
            hero->playJumpSound();
        } else {
            hero->jumpSide(scaleX(), true, true);
        }
    }
}

}  // namespace kibbo
