#include "game/worlds/workshop/workshop.h"

#include "game/level/support_elements.h"
#include "game/worlds/workshop/workshop_ground.h"

namespace kibbo {

World workshopWorld() {
    return {{
                row<WorkshopGround>({"turf", "ledge"}),
                row<PhysicsMovieDecor>({"blossom_tree", "front_grass", "butterfly"}),
            },
            {}};
}

}  // namespace kibbo
