/*
 * Turns the to-and-fro drive of `PhysicsMoving` into single trips. The boat starts held, and
 * `goNow(false)` lets it run. At the end of the leg the base class calls `afterChangeDir`, which
 * holds it again with the opposite end already chosen.
 */
#include "game/mechanisms/platforms/boat_camvel5.h"

#include "game/app/game.h"
#include "game/mechanisms/hazards/physics_water2.h"

namespace kibbo {
namespace {

constexpr double OSMIR_DENSITY = 10;

}  // namespace

BoatCamvel5::BoatCamvel5(std::string_view tag) : PhysicsMoving(tag) {
    setClassGeneral<PhysicsMoving>();
    isSwitchedOn = true;
    pushMe = true;
    if (Game::partNo == 4) myBigDensity = OSMIR_DENSITY;
}

void BoatCamvel5::createMyObject() {
    collideMyBits = GameSettings::BITS_ALL;
    collideMaskBits = GameSettings::BITS_NOT_WATER_MASK;
    PhysicsMoving::createMyObject();
}

void BoatCamvel5::onContactMe(PhysicsMovie* other, EventAddContact& contact, bool isAdd) {
    if (playFirstWaterSound && other->isFamily<PhysicsWater2>()) {
        playFirstWaterSound = false;
        playSoundHere("boat_water_j");
    }
    PhysicsMoving::onContactMe(other, contact, isAdd);
}

void BoatCamvel5::onEF() {
    PhysicsMoving::onEF();
    // The base may finish the leg in the call above, so the frame is picked after it.
    myMC->gotoAndStop(isSwitchedOn ? "stand" : "go");
}

}  // namespace kibbo
