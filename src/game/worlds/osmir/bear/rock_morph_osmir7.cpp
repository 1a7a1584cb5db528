/*
 * Runs the bear's scene by frame scripts once the rock morphs: showMorphing finds the clip and
 * arms them, and they play the sounds, start and stop the steps, and have the generator fire at
 * SHOVES. armScripts(false) takes the same scripts off again, either on the last frame or when the
 * listeners go off.
 */
#include "game/worlds/osmir/bear/rock_morph_osmir7.h"

#include "game/app/game.h"
#include "game/level/physics_world.h"
#include "game/mechanisms/generators/generator.h"

namespace kibbo {
namespace {

// Frames of the bear's scene.
constexpr int EATS = 29;
constexpr int SETS_OFF = 48;
constexpr int ARRIVES = 124;
constexpr int SHOVES = 130;

// Where its sounds come from.
constexpr double DEN_X = 600;
constexpr double PATH_X = 450;
constexpr double ROCK_X = 250;

}  // namespace

RockMorphOsmir7::RockMorphOsmir7(std::string_view tag) : PhysicsMorph(tag) {
    setClassGeneral<PhysicsMorph>();
    isMorphOnContact = false;
    jumpingThrough = false;
    soundCrack.clear();
}

void RockMorphOsmir7::setEventListeners(bool on) {
    PhysicsMorph::setEventListeners(on);
    // Until showMorphing has run there is no clip and nothing to clear; arming is left to
    // showMorphing.
    if (on || !bear_waking_mc) return;
    armScripts(false);
    playSteps(false);
}

void RockMorphOsmir7::showMorphing() {
    PhysicsMorph::showMorphing();
    bear_waking_mc = myMC->clip("in_mc")->clip("bear_waking_mc");
    Game::iAm->playSound("bear_jump_j", DEN_X);
    armScripts(true);
}

void RockMorphOsmir7::armScripts(bool on) {
    addRemFrameScript(bear_waking_mc, EATS, on, [] { Game::iAm->playSound("bear_eats_j", DEN_X); });
    // The steps loop from frame 48 until frame 124; turning the listeners off in between stops
    // them too.
    addRemFrameScript(bear_waking_mc, SETS_OFF, on, [this] { playSteps(true); });
    addRemFrameScript(bear_waking_mc, ARRIVES, on, [this] { playSteps(false); });
    addRemFrameScript(bear_waking_mc, SHOVES, on, [this] { clearTheWay(); });
    // Holds the clip on its last frame, so that the scene does not start over.
    addRemFrameScript(bear_waking_mc, bear_waking_mc->totalFrames(), on, [this] {
        armScripts(false);
        bear_waking_mc->stop();
    });
}

/// The rock's own body went when the bear woke; until now the level's barrier has stood in for it.
void RockMorphOsmir7::clearTheWay() {
    Game::iAm->playSound("bear_stone_j", ROCK_X);
    if (auto* generator = physWorld->getPairById<Generator>(this, "generator")) generator->generateNow();
}

void RockMorphOsmir7::playSteps(bool on) {
    steps_ = Game::iAm->playStopLoop(on, steps_, "bear_step_loop_j", PATH_X);
}

}  // namespace kibbo
