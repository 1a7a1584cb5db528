/*
 * Wakes the sleeper once and gives his later scenes their sounds. The end of the angry animation
 * leaves him in a separate waking pose, and his leap, run through die(), switches on the
 * trampoline paired with him.
 */
#include "game/worlds/osmir/samurai/samurai_osmir13.h"

#include "game/app/game.h"
#include "game/level/physics_world.h"
#include "game/mechanisms/jumping/physics_trampoline.h"

namespace kibbo {
namespace {

constexpr std::string_view AWAKE = "static_stand";
constexpr double LEAP_DISTANCE = 50;  // pixels to the right, where he comes down

}  // namespace

SamuraiOsmir13::SamuraiOsmir13(std::string_view tag) : CollectingChar(tag) {
    setClassGeneral<CharacterOther>();
    item_sound = ITEM_SOUND;
    die_element = "j13_helmet";
    sndKilled = "ninja_jump_j";
}

void SamuraiOsmir13::showAngry(CharacterHero* hero) {
    // Only the sleeping pose passes. Once awake he rests in AWAKE, so heroes who come near again
    // do not restart the scene.
    if (ani_mc->anim() != _STAND) return;
    CollectingChar::showAngry(hero);
    playSoundHere("monk_wakeup_j");
    playSoundHere("monk_talk_j delay=1.8");
}

void SamuraiOsmir13::onEndAnim() {
    if (ani_mc->anim() == _ANGRY) showAnimation(AWAKE);
}

void SamuraiOsmir13::die(PhysicsMovie* killer, const std::string& sound) {
    CollectingChar::die(killer, sound);
    Game::iAm->playSound("ninja_down_j delay=0.9", x() + LEAP_DISTANCE);
    // With no pillow paired to him, the leap goes on without it.
    if (auto* pillow = physWorld->getPairById<PhysicsTrampoline>(this, "j13_pillow")) pillow->isOn = true;
}

void SamuraiOsmir13::showExitSoon() {
    Game::iAm->playSound("monk_talk_j delay=1.0", x() + LEAP_DISTANCE);
    CollectingChar::showExitSoon();
}

}  // namespace kibbo
