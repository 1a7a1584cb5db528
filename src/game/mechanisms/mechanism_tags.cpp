#include "game/mechanisms/mechanism_tags.h"

#include "game/mechanisms/climbing/cable.h"
#include "game/mechanisms/climbing/check_points.h"
#include "game/mechanisms/climbing/jump_point.h"
#include "game/mechanisms/climbing/ladder.h"
#include "game/mechanisms/exits/exit.h"
#include "game/mechanisms/generators/generator.h"
#include "game/mechanisms/pickups/special_action.h"
#include "game/mechanisms/scenes/mult.h"
#include "game/mechanisms/scenes/sound_element.h"
#include "game/mechanisms/solids/physics_border.h"

namespace kibbo {

TagTable mechanismTags() {
    return {
        // Exits
        row<Exit>({"exit", "exit_right", "exit_new", "exit_new_right", "exit_new_vertical", "m_exit_new",
                   "m_exit_new_right"}),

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
        row<PhysicsCharNotThrough>({"aNotThrough"}),
        row<PhysicsBorder>({"border_for_all", "border_except_right", "border_except_left"}),

        // Conveyors

        // Throwing

        // Generators
        row<Generator>({"generator"}),

        // Pickups
        row<SpecialAction>({"t3_bag", "t3_fruit", "t3_grass", "t3_hand1", "t3_hand2", "br9_key", "ship_key"}),
        row<SpecialAction>({"br13_gun"}, [](SpecialAction& item) { item.checkHitPoint = true; }),

        // Scenes
        row<SoundElement>({"torch"}),
        row<SoundElement>({"aSound"}, HIDDEN),
        row<Mult>({"comix01",     "comix02",         "comix03",     "comix04",     "comix05",     "comix5b",
                   "comix06",     "comix_continued", "comix_no",    "comix01_new", "comix02_new", "comix03_new",
                   "comix04_new", "comix05_new",     "comix1_br",   "m_comix1_br", "comix2_br",   "m_comix2_br",
                   "comix3_br",   "m_comix3_br",     "m_comix4_br", "comix1F",     "comix2F",     "comix3F",
                   "comix4F",     "comix5F",         "comix_last"}),
        {{"comix4_br"}, makeSponsoredComic},

    };
}

}  // namespace kibbo
