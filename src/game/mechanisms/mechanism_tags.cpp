#include "game/mechanisms/mechanism_tags.h"

#include "game/mechanisms/climbing/cable.h"
#include "game/mechanisms/climbing/check_points.h"
#include "game/mechanisms/climbing/jump_point.h"
#include "game/mechanisms/climbing/ladder.h"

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
        row<Ladder>({"bamboo", "bamboo2", "liana"}),
        row<Ladder>({"aBamboo"}, HIDDEN),
        row<Ladder>({"ladder", "ladder2", "ladder3", "ladder4", "ladder_night", "ladderSmall_night", "ladder_v"},
                    [](Ladder& ladder) { ladder.animationHisBack = true; }),
        row<Ladder>({"aLadder"},
                    [](Ladder& ladder) {
                        ladder.animationHisBack = true;
                        ladder.hideInReality();
                    }),
        row<Cable>({"m_aCable"}),
        row<Cable>({"aCable"}, HIDDEN),
        row<JumpPoint>({"jumpPoint"}),
        row<CheckPoints>({"checkPointsN6"}),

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
