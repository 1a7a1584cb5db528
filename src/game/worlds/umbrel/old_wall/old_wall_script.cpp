#include "game/worlds/umbrel/old_wall/old_wall_script.h"

#include "game/mechanisms/switches/physics_switcher.h"

namespace kibbo {
namespace {

/// Long enough to see the wall's stones tumble down before the heroes cheer.
constexpr double TUMBLE_MS = 1000;

}  // namespace

void oldWallFalls(WorkZone& level, PhysicsMovie& element, Event& event) {
    if (event.as(PhysicsSwitcher::EVENT_SWITCH) && element.classS == "stone_wall") level.completeLevelLater(TUMBLE_MS);
}

}  // namespace kibbo
