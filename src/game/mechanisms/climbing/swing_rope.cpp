/*
 * Hangs a hero on the rope's end by a joint and frees him when he is pressed. In each frame onEF
 * tests the heroes against that end; swingKibbo sets up the joint, the press listener and the
 * first push, and jumpOff undoes them. swingingKibbo is set just while someone hangs, and
 * lastKibbo with lastKibboT keep onEF from catching the same hero again at once.
 */
#include "game/mechanisms/climbing/swing_rope.h"

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"

namespace kibbo {
namespace {

// In standard jumps.
constexpr double PUSH_WEB = 3.5;
constexpr double PUSH_PHONE = 2.5;

constexpr double RETAKE_MS = 1000;
// Keep this shorter than RETAKE_MS: if onEF took the same hero again before the delayed call in
// jumpOff, that call would remove his new press listener.
constexpr double REJOIN_SECONDS = 0.5;
constexpr double KICK_SPEED = 5;  // metres a second, of the rope that was let go

}  // namespace

SwingRope::SwingRope(std::string_view tag) : PhysicsMovie(tag) {
    jumpingThrough = false;
    collideMyBits = waterMyBits;
    collideMaskBits = waterMaskBits;
    objInfoParams.add("kPower", kPower);
}

void SwingRope::setEventListeners(bool on) {
    PhysicsMovie::setEventListeners(on);
    addRemFrameTick(&SwingRope::onEF, on);
}

void SwingRope::createMyObject() {
    PhysicsMovie::createMyObject();
    createPin();
    aBody->setBullet(true);
}

// The loop does not stop at a catch; swingKibbo turns down any further hero.
void SwingRope::onEF() {
    for (CharacterHero* hero : getWZ()->vividi) {
        if (hero == lastKibbo && now() - lastKibboT < RETAKE_MS) continue;
        if (hero->isStanding() && hero->Visible() && !hero->killed && hero->myMC->hitTestPoint(endOnStage()))
            swingKibbo(hero, hero->aBody);
    }
}

void SwingRope::swingKibbo(CharacterHero* hero, physics::Body* body) {
    if (swingingKibbo) return;
    swingingKibbo = hero;
    hero->setSelected(false);
    addRemEvList(hero, MOUSE_DOWN, &SwingRope::onHeroPressed, true);
    hero->alone = true;

    // Both anchors are this one point, so the joint starts with no length.
    const Point end = hero->setPos(parent()->globalToLocal(endOnStage()));
    kibboJoint = physWorld->m_world->createDistanceJoint(*body, *aBody, end, end);
    pushOff(*hero);
    hero->showAnimation("rope_fly");
    hero->setScaleX(1);
    // A mask of 0 matches no category while he hangs; jumpOff ends this.
    hero->setTempBits(true, {waterMyBits, 0});
    hero->playActionSound("win");
}

void SwingRope::pushOff(CharacterHero& hero) {
    // The lighter the hero beside the rope, the harder the push: with a hero of mass 1 and a rope
    // of mass 3 the share is 0.25, which makes it four times as strong.
    const double share = hero.myMass() / (myMass() + hero.myMass());
    const double direction = velocity().x >= 0 ? 1 : -1;
    hero.jump(0, direction * (Game::isWebLayout ? PUSH_WEB : PUSH_PHONE) / share * kPower, 0, true);
}

void SwingRope::onHeroPressed(const MouseEvent& event) {
    if (swingingKibbo && event.currentTarget == swingingKibbo) jumpOff();
}

void SwingRope::jumpOff() {
    // Cleared first, so that a second press finds nobody hanging, though the listener stays until
    // the delayed call.
    CharacterHero* hero = std::exchange(swingingKibbo, nullptr);
    hero->playJumpSound();
    hero->showAnimation(Character::_FLY);
    physWorld->m_world->destroyJoint(std::exchange(kibboJoint, nullptr));
    lastKibbo = hero;
    lastKibboT = now();
    hero->setTempBits(false);
    funcLater(
        [this, hero] {
            addRemEvList(hero, MOUSE_DOWN, &SwingRope::onHeroPressed, false);
            hero->alone = false;
        },
        REJOIN_SECONDS);
    setVelocity({velocity().x > 0 ? KICK_SPEED : -KICK_SPEED, 0});
}

}  // namespace kibbo
