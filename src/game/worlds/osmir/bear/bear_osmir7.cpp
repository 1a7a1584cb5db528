/*
 * Snores on a loop while he stands, and meets a hero in showAngry: with j7_fish in the inventory
 * he is fed, otherwise he growls and the loop stops until the angry animation ends. Feeding is
 * final: it plays the hero's animation, kills the bear and starts the rock's morph.
 */
#include "game/worlds/osmir/bear/bear_osmir7.h"

#include "game/app/game.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/physics_world.h"
#include "game/mechanisms/morphs/physics_morph.h"

namespace kibbo {
namespace {

constexpr double SNORE_X = 550;
constexpr std::string_view WITH_FISH = "with_fish";

}  // namespace

BearOsmir7::BearOsmir7(std::string_view tag) : CharacterOther(tag) {
    setClassGeneral<CharacterOther>();
    staticChar = true;
    jumpWhenIamAngry = false;
    pushMe = false;
    sndAngry = "bear_fish_j";
    setState(_STAND);
}

void BearOsmir7::setEventListeners(bool on) {
    CharacterOther::setEventListeners(on);
    snore(on && state() == _STAND);
}

void BearOsmir7::createMyObject() {
    CharacterOther::createMyObject();
    rock_ = physWorld->getPairById<PhysicsMorph>(this, "j7_rock");
}

void BearOsmir7::statePostReaction() {
    CharacterOther::statePostReaction();
    // Off the stage the loop is left alone; setEventListeners settles it.
    if (stage()) snore(state() == _STAND);
}

void BearOsmir7::showAngry(CharacterHero* hero) {
    if (killed) return;
    if (hero && physWorld->inventory.contains("j7_fish")) return feed(*hero);
    CharacterOther::showAngry(hero);
    snore(false);
}

void BearOsmir7::feed(CharacterHero& hero) {
    hero.setState(_STAND);
    hero.stopPhysicsGo();
    hero.animParams.emplace(WITH_FISH, PLAY_ONCE);
    hero.showAnimation(WITH_FISH);
    die(&hero);
    // Without a paired rock the bear still dies, but no scene follows.
    if (rock_) rock_->doMorph();
}

void BearOsmir7::onEndAnim() {
    // Asked before the base call, which may move him on to another animation.
    if (ani_mc->anim() == _ANGRY) snore(true);
    CharacterOther::onEndAnim();
}

void BearOsmir7::snore(bool on) {
    snoring_ = Game::iAm->playStopLoop(on, snoring_, "bear_snores_loop_j", SNORE_X);
}

}  // namespace kibbo
