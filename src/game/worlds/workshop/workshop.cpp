/*
 * Builds the workshop's two tables: rows that name the class to make for each tag, and a script
 * keyed by the levels' shared background. With that key, one script serves all the workshop's
 * levels, so it has to pick out the switch events itself.
 */
#include "game/worlds/workshop/workshop.h"

#include "game/level/support_elements.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/climbing/swing_rope.h"
#include "game/mechanisms/conveyors/physics_conveyour.h"
#include "game/mechanisms/platforms/boat_camvel5.h"
#include "game/mechanisms/scenes/animations_begin.h"
#include "game/mechanisms/switches/physics_switcher.h"
#include "game/mechanisms/teleports/teleport.h"
#include "game/mechanisms/throwing/rubber_slingshot.h"
#include "game/worlds/workshop/bubbled_heroes.h"
#include "game/worlds/workshop/nibbler.h"
#include "game/worlds/workshop/workshop_ground.h"

namespace kibbo {
namespace {

constexpr int MEADOW = 39;  // the backFrame of every workshop level

/// The workshop has no boatman, so a lever sends off the ferry with its id.
void sendFerry(WorkZone& level, PhysicsMovie& element, Event& event) {
    // Other events come through here too, and must not send the ferry off.
    if (!event.as(PhysicsSwitcher::EVENT_SWITCH)) return;
    // The switch is handed over as the element whose id the ferry must share. Without a matching
    // ferry the result is null and the lever does nothing here.
    if (auto* ferry = level.getPairById<BoatCamvel5>(&element, "br5_boat")) ferry->goNow(false);
}

}  // namespace

World workshopWorld() {
    return {{
                row<WorkshopGround>({"turf", "ledge"}),
                row<AnimationsBegin>({"seed_arrival"}),
                row<BubbledHeroes>({"bubbled_heroes"}),
                row<Nibbler>({"nibbler"}),
                row<PhysicsMovieDecor>({"blossom_tree", "front_grass", "butterfly", "wheel_post", "pylon", "ropeway"}),
                row<PhysicsConveyour>({"belt"}),
                row<RubberSlingshot>({"rubber_slingshot"}),
                row<SwingRope>({"swing_rope"}),
                row<Teleport>({"burrow"}),
            },
            {{MEADOW, sendFerry}}};
}

}  // namespace kibbo
