#include "game/worlds/osmir/osmir.h"

#include "game/mechanisms/pickups/special_action.h"
#include "game/mechanisms/scenes/mult.h"
#include "game/mechanisms/conveyors/physics_conveyour.h"
#include "game/mechanisms/jumping/physics_trampoline.h"

namespace kibbo {
namespace {

TagTable tags() {
    return {
        // Comics
        row<Mult>({"comix2J", "comix3J", "comix4J"}),

        // The net

        // The donkey waggon
        row<PhysicsTrampoline>({"j_umbrella"}, PhysicsTrampoline::clickableInFirstPart),

        // The fisherman

        // The sushi bar

        // The fountains

        // The bear

        // The port

        // The robot dog

        // The escalators
        row<PhysicsConveyour>({"j4_escalator"}),

        // The game machine

        // The samurai
        row<SpecialAction>({"j13_bow", "j13_dagger", "j13_helmet", "j13_nunchaku", "j13_sword"},
                           [](SpecialAction& item) {
                               item.checkHitPoint = true;
                               item.sndVis = "uniform_loop_j";
                           }),
        row<PhysicsTrampoline>({"j13_pillow"}, PhysicsTrampoline::clickableInFirstPart),

        // Minigames

    };
}

}  // namespace

World osmirWorld() {
    return {tags(), {}};
}

}  // namespace kibbo
