/*
 * Ties the island's level scripts to their numbers: 3 to gunnerKnockedOut, 5 to boatLetDown.
 */
#include "game/worlds/brinna/brinna.h"

#include "game/worlds/brinna/boat/boat_script.h"
#include "game/worlds/brinna/gunner/gunner_script.h"

namespace kibbo {

World brinnaWorld() {
    return {{}, {{3, gunnerKnockedOut}, {5, boatLetDown}}};
}

}  // namespace kibbo
