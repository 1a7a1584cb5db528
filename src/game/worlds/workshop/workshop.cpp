#include "game/worlds/workshop/workshop.h"

#include "game/level/support_elements.h"
#include "game/mechanisms/climbing/swing_rope.h"
#include "game/mechanisms/conveyors/physics_conveyour.h"
#include "game/mechanisms/scenes/animations_begin.h"
#include "game/mechanisms/teleports/teleport.h"
#include "game/mechanisms/throwing/rubber_slingshot.h"
#include "game/worlds/workshop/bubbled_heroes.h"
#include "game/worlds/workshop/nibbler.h"
#include "game/worlds/workshop/workshop_ground.h"

namespace kibbo {

World workshopWorld() {
    return {{
                row<WorkshopGround>({"turf", "ledge"}),
                row<PhysicsMovieDecor>({"blossom_tree", "front_grass", "butterfly"}),
                row<AnimationsBegin>({"seed_arrival"}),
                row<BubbledHeroes>({"bubbled_heroes"}),
                row<Nibbler>({"nibbler"}),
                row<PhysicsConveyour>({"belt"}),
                row<RubberSlingshot>({"rubber_slingshot"}),
                row<SwingRope>({"swing_rope"}),
                row<Teleport>({"burrow"}),
            },
            {}};
}

}  // namespace kibbo
