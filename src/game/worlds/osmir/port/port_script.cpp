/*
 * When the exit event arrives, sets every boat of the level going and has the level completed 1500
 * milliseconds later; other events are ignored.
 */
#include "game/worlds/osmir/port/port_script.h"

#include "game/level/work_zone.h"
#include "game/mechanisms/exits/exit.h"
#include "game/mechanisms/platforms/boat_camvel5.h"

namespace kibbo {
namespace {

constexpr double SAILING_MS = 1500;

}  // namespace

void sailFromPort(WorkZone& level, PhysicsMovie&, Event& event) {
    if (!event.as(Exit::CAME_TO_EXIT)) return;
    for (BoatCamvel5* boat : level.getInherited<BoatCamvel5>()) {
        boat->setStartEnd();
        boat->goNow(false);
    }
    level.completeLevelLater(SAILING_MS);
}

}  // namespace kibbo
