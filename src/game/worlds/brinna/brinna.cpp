#include "game/worlds/brinna/brinna.h"

#include "game/worlds/brinna/gunner/gunner_script.h"

namespace kibbo {

World brinnaWorld() {
    return {{}, {{3, gunnerKnockedOut}}};
}

}  // namespace kibbo
