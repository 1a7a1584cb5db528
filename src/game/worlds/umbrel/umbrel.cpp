#include "game/worlds/umbrel/umbrel.h"

#include "game/worlds/umbrel/oak_gate/oak_gate_script.h"
#include "game/worlds/umbrel/old_wall/old_wall_script.h"

namespace kibbo {

World umbrelWorld() {
    return {{}, {{20, oldWallFalls}, {34, guardLooksUp}}};
}

}  // namespace kibbo
