#include "game/worlds/umbrel/umbrel.h"

#include "game/worlds/umbrel/old_wall/old_wall_script.h"
#include "game/worlds/umbrel/orchard/orchard_script.h"
#include "game/worlds/umbrel/watch/watch_script.h"

namespace kibbo {

World umbrelWorld() {
    return {{}, {{20, oldWallFalls}, {28, watchKnockedOut}, {37, gulperFed}}};
}

}  // namespace kibbo
