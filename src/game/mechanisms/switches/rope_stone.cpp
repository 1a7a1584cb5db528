/*
 * Drops the stone when the lever goes on: the named victim dies, sounds play, and one of two
 * one-shot timers starts. On the cliff birdTimer_ ends the bird's loop after 4 seconds; elsewhere
 * blockTimer_ signals the block after 0.3 seconds.
 */
#include "game/mechanisms/switches/rope_stone.h"

#include "game/app/game.h"
#include "game/characters/character.h"
#include "game/level/physics_world.h"

namespace kibbo {
namespace {

constexpr std::string_view ON_THE_CLIFF = "t6_rope_stone";
constexpr double BIRD_X = 250;

}  // namespace

RopeStone::RopeStone(std::string_view tag)
    : PhysicsSwitcher(tag),
      birdTimer_(
          BIRD_FLIES_MS, [this] { Game::_stopSound(std::exchange(bird_, nullptr)); }, Timer::ONCE),
      blockTimer_(
          BLOCK_SIGNAL_MS, [this] { signalBlock(); }, Timer::ONCE) {
    objInfoParams.add("killChar", killChar);
}

void RopeStone::changeSwitcherState() {
    // The base may refuse the change when locked, and it also switches off, so the state before
    // and after is compared.
    const bool wasOn = switcherOn;
    PhysicsSwitcher::changeSwitcherState();
    if (!wasOn && switcherOn) dropStone();
}

void RopeStone::dropStone() {
    const bool onTheCliff = classS == ON_THE_CLIFF;
    // A null victim is allowed: the rope still breaks and the timer still starts.
    PhysicsMovie* victim = isNone(killChar) ? nullptr : physWorld->getPairById(this, killChar);
    if (victim) {
        victim->die(this);
        if (auto* character = dynamic_cast<Character*>(victim)) character->showAnimation("killed_rope_stone");
    }
    playSoundHere("rope_break");
    if (victim) Game::iAm->playSound(onTheCliff ? "hit_smal delay=0.6" : "hit_smal delay=0.15", victim->x());
    if (onTheCliff) {
        bird_ = Game::iAm->playStopLoop(true, bird_, "bird_loop", BIRD_X);
        birdTimer_.restart();
    } else {
        blockTimer_.restart();
    }
}

void RopeStone::signalBlock() {
    if (PhysicsMovie* block = physWorld->getPairById2(std::nullopt, "block_n5")) block->contactMySwitch(true, nullptr);
}

}  // namespace kibbo
