#include "game/mechanisms/mechanism_tags.h"

namespace kibbo {

TagTable mechanismTags() {
    return {
        // Exits

        // Switches

        // Wheels

        // Lifts

        // Platforms

        // Morphs

        // Climbing

        // Jumping

        // Teleports

        // Water

        // Hazards

        // Solids

        // Conveyors

        // Throwing

        // Generators

        // Pickups

        // Scenes

    };
}

}  // namespace kibbo
