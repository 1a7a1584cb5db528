#include "game/worlds/umbrel/umbrel.h"

#include "game/worlds/umbrel/dogwood/dogwood_script.h"
#include "game/worlds/umbrel/old_wall/old_wall_script.h"

namespace kibbo {

World umbrelWorld() {
    return {{}, {{20, oldWallFalls}, {35, dogLetsThemBy}}};
}

}  // namespace kibbo
