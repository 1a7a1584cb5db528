/*
 * Lowers the hanging boat once, at the first contact from a switch. That contact opens the clip of
 * the drop, and scripts on its frames time the chain, the splash and the generator that was looked
 * up at creation.
 */
#include "game/worlds/osmir/port/boat_hanging_osmir8.h"

#include "game/app/game.h"
#include "game/level/physics_world.h"
#include "game/mechanisms/generators/generator.h"

namespace kibbo {
namespace {

constexpr int BOAT_GENERATOR_ID = 9;
constexpr double SOUND_OFFSET = 30;  // pixels

// Frames of the drop.
constexpr int LOWERED = 43;
constexpr int SPLASHES = 48;
constexpr int WINDS_BACK = 63;
constexpr int FLOATS = 64;
constexpr int WOUND_UP = 106;

}  // namespace

BoatHangingOsmir8::BoatHangingOsmir8(std::string_view tag) : PhysicsMovie(tag), in_mc(myMC->clip("in_mc")) {
    setClassGeneral<PhysicsMovie>();
    in_mc->stop();
}

void BoatHangingOsmir8::createMyObject() {
    PhysicsMovie::createMyObject();
    gen = dynamic_cast<Generator*>(physWorld->getPairById2(BOAT_GENERATOR_ID, "generator"));
}

void BoatHangingOsmir8::contactMySwitch(bool, PhysicsSwitcher*) {
    // Later contacts are ignored, and so is whether the switch went on or off.
    if (std::exchange(isDone, true)) return;
    in_mc->gotoAndStop(2);
    // The clip is a child of frame 2, so it is fetched after the jump there.
    MovieClip* ani_mc = in_mc->childAt(0)->asClip();
    addRemFrameScript(ani_mc, LOWERED, true, [this] { rattleChain(false); });
    addRemFrameScript(ani_mc, SPLASHES, true, [this] { Game::iAm->playSound("boat_fall_j", x() + SOUND_OFFSET); });
    addRemFrameScript(ani_mc, WINDS_BACK, true, [this] { rattleChain(true); });
    // Without a generator this script is not armed, so gen is never used while null.
    addRemFrameScript(ani_mc, FLOATS, gen != nullptr, [this] { gen->generateNow(); });
    addRemFrameScript(ani_mc, WOUND_UP, true, [this] { rattleChain(false); });
    // The chain rattles from here to frame 43, and again from 63 to 106.
    rattleChain(true);
}

void BoatHangingOsmir8::rattleChain(bool on) {
    chainSnd = Game::iAm->playStopLoop(on, chainSnd, "chain_loop_j", x() + SOUND_OFFSET);
}

}  // namespace kibbo
