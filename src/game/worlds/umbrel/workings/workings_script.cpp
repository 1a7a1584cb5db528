#include "game/worlds/umbrel/workings/workings_script.h"

#include "game/mechanisms/generators/generator.h"

namespace kibbo {

void stickFreesTheSpring(WorkZone& level, PhysicsMovie& element, Event& event) {
    if (!event.as(PhysicsMovie::REMOVED_PHYSICS) || element.classS != "stickBig_n2") return;
    // Only the generators of the level's build count: one that another generator made is no part of the level.
    const std::vector<Generator*> generators = level.getClassG<Generator>();
    if (!generators.empty()) generators.front()->contactMySwitch(true, nullptr);
}

}  // namespace kibbo
