/*
 * Keeps track of the lift from the start, but lets that decide whether the hint shows only after
 * the first GARBAGE_STOP.
 */
#include "game/worlds/osmir/street/lever_tip_osmir2.h"

#include <utility>

#include "game/level/physics_world.h"
#include "game/worlds/osmir/street/garbage_robot_osmir.h"

namespace kibbo {

void LeverTipOsmir2::setEventListeners(bool on) {
    Tip::setEventListeners(on);
    addRemEvList(physWorld, GarbageRobotOsmir::GARBAGE_STOP, &LeverTipOsmir2::onGarbageStop, on);
}

void LeverTipOsmir2::onGarbageStop() {
    // The stop is dispatched at every grip of the magnet; only the first one counts here.
    if (std::exchange(dogIsFree_, true)) return;
    show(true);  // which puts the other hints away
    if (liftIsDown_) show(false);
}

void LeverTipOsmir2::contactMySwitch(bool on, PhysicsSwitcher*) {
    liftIsDown_ = on;
    if (dogIsFree_) show(!on);
}

}  // namespace kibbo
