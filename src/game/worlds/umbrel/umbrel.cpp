/*
 * Ties each script to a level background by number, so a script filters the events it gets for
 * itself. The first table is empty: this world gives no tags of its own.
 */
#include "game/worlds/umbrel/umbrel.h"

#include "game/worlds/umbrel/bay/bay_script.h"
#include "game/worlds/umbrel/dogwood/dogwood_script.h"
#include "game/worlds/umbrel/old_wall/old_wall_script.h"
#include "game/worlds/umbrel/orchard/orchard_script.h"
#include "game/worlds/umbrel/watch/watch_script.h"
#include "game/worlds/umbrel/workings/workings_script.h"

namespace kibbo {

World umbrelWorld() {
    return {{},
            {{20, oldWallFalls},
             {26, stickFreesTheSpring},
             {28, watchKnockedOut},
             {30, octopusRises},
             {35, dogLetsThemBy},
             {37, gulperFed}}};
}

}  // namespace kibbo
