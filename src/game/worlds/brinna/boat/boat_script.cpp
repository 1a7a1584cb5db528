#include "game/worlds/brinna/boat/boat_script.h"

#include "game/mechanisms/lifts/physics_lift.h"

namespace kibbo {

// A lift reports an end only while it is switched on, so the boat at rest in its davits never wins by itself.
void boatLetDown(WorkZone& level, PhysicsMovie& element, Event& event) {
    if (event.as(PhysicsLift::EVENT_LIFT_READY) && element.classS == "boat") level.onCompleteLevel();
}

}  // namespace kibbo
