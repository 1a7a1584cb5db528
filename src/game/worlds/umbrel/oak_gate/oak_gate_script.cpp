#include "game/worlds/umbrel/oak_gate/oak_gate_script.h"

#include "game/characters/character_other.h"
#include "game/mechanisms/switches/physics_switcher.h"

namespace kibbo {
namespace {

constexpr std::string_view LOOK_UP = "look_up";

}  // namespace

void guardLooksUp(WorkZone& level, PhysicsMovie&, Event& event) {
    if (!event.as(PhysicsSwitcher::EVENT_SWITCH)) return;
    // A guard who has been knocked out keeps his fall: the first one still standing looks up instead.
    for (CharacterOther* guard : level.getClassG<CharacterOther>()) {
        if (guard->killed || guard->state() == CharacterOther::_KILLED) continue;
        guard->showAnimation(LOOK_UP);
        return;
    }
}

}  // namespace kibbo
