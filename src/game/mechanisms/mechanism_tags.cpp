#include "game/mechanisms/mechanism_tags.h"

#include "game/app/game.h"
#include "game/mechanisms/blocks/cell.h"
#include "game/mechanisms/blocks/mountain_block.h"
#include "game/mechanisms/blocks/stone.h"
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
#include "game/mechanisms/climbing/swing_rope.h"
#include "game/mechanisms/hazards/killing_water.h"
#include "game/mechanisms/hazards/physics_water2.h"
#include "game/mechanisms/jumping/physics_trampoline.h"
#include "game/mechanisms/throwing/sling_shot.h"
#include "game/mechanisms/throwing/sling_shot_stone.h"
#include "game/mechanisms/water/physics_water.h"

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
        row<SwingRope>({"br16_swing_rope", "f9_swing_rope"}),

        // Jumping
        row<PhysicsTrampoline>({"f12_jumping_foot"}),
        row<PhysicsTrampoline>({"spring_n"}, [](PhysicsTrampoline& spring) { spring.kPower = 1.2; }),
        row<PhysicsTrampoline>({"caterpillar", "br_umbrella", "f4_jumping_cake"}, PhysicsTrampoline::clickableInFirstPart),
        row<PhysicsTrampoline>({"br12_antEater", "m_br12_antEater"}, [](PhysicsTrampoline& antEater) { antEater.kPower = Game::isWebLayout ? 1 : 0.9; }),

        // Water
        row<PhysicsWater>({"water"}),

        // Hazards
        row<PhysicsDontTouch>({"prickles1", "prickles2"}),
        row<KillingWater>({"aKillingWater"}, HIDDEN),
        row<PhysicsWater2>({"lake_beach3"}),
        row<PhysicsWater2>({"aWater"}, HIDDEN),

        // Solids
        row<PhysicsCharNotThrough>({"aNotThrough"}),
        row<PhysicsBorder>({"border_for_all", "border_except_right", "border_except_left"}),

        // Stones and blocks
        row<Stone>({"stone", "stone1_m2", "stone1_m3", "stone1_n1", "stone2_n2", "stone3_n2", "stone4_n2"}),
        row<Stone>({"stone1_n2", "stone7_e"}, [](Stone& stone) { stone.isContactSwitches = true; }),
        row<WoodBlock>({"box1", "box2", "box3", "box4", "cask"}, [](WoodBlock& box) { box.jumpingThrough = false; }),
        row<WoodBlock>({"box5", "box6", "box7", "box_l4", "boxStarFish"}),
        row<Cell>({"cell"}),
        row<MountainBlock>({"stone_fall1", "stone_fall2", "stone_fall3", "m1_1", "m1_2", "m1_3"}),

        // Throwing
        row<ItemThrow>({"fruit", "small_stone_self", "b6_stone1", "b6_stone2"}),
        row<SlingShot>({"slingshot", "br12_banana_slingshot"}),
        row<SlingShotStone>({"small_stone"}),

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
