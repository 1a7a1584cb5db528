/*
 * Stops and restarts the conveyour on the robot's events, keeping its last movement for the
 * restart.
 */
#include "game/worlds/osmir/street/garbage_conveyour.h"

#include "game/level/physics_world.h"
#include "game/worlds/osmir/street/garbage_robot_osmir.h"

namespace kibbo {

GarbageConveyour::GarbageConveyour(std::string_view tag) : PhysicsConveyour(tag) {
    setClassGeneral<PhysicsConveyour>();
}

void GarbageConveyour::setEventListeners(bool on) {
    PhysicsConveyour::setEventListeners(on);
    addRemEvList(
        physWorld, GarbageRobotOsmir::GARBAGE_STOP, [this] { run(false); }, on);
    addRemEvList(
        physWorld, GarbageRobotOsmir::GARBAGE_GO, [this] { run(true); }, on);
}

void GarbageConveyour::run(bool on) {
    // Zero is never stored, so a second stop does no harm: from 1, two stops leave 1 remembered,
    // and the next go restores it.
    if (Move() != 0) lastMove_ = Move();
    if (const int wanted = on ? lastMove_ : 0; wanted != Move()) setMove(wanted);
}

}  // namespace kibbo
