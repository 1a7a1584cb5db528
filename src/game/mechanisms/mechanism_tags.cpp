/*
 * Pairs the tags of level elements with the C++ classes that drive them, so that one class can
 * serve many tags. A row names a class, its tags and, where they need it, a setup that changes
 * fields or calls methods on the object. Setups that several rows share have a name, such as those
 * in `SwitchSettings`; the others are lambdas written in place. The lambdas capture nothing, so
 * whatever they ask of `Game` is read when they run, not when the table is built.
 */
#include "game/mechanisms/mechanism_tags.h"

#include "game/app/game.h"
#include "game/mechanisms/blocks/cell.h"
#include "game/mechanisms/blocks/mountain_block.h"
#include "game/mechanisms/blocks/stone.h"
#include "game/mechanisms/climbing/cable.h"
#include "game/mechanisms/climbing/check_points.h"
#include "game/mechanisms/climbing/jump_point.h"
#include "game/mechanisms/climbing/ladder.h"
#include "game/mechanisms/climbing/swing_rope.h"
#include "game/mechanisms/exits/bad_area_t7.h"
#include "game/mechanisms/exits/exit.h"
#include "game/mechanisms/generators/generator.h"
#include "game/mechanisms/hazards/anim_beach4.h"
#include "game/mechanisms/hazards/killing_water.h"
#include "game/mechanisms/hazards/physics_water2.h"
#include "game/mechanisms/hazards/spider.h"
#include "game/mechanisms/hazards/tribe3.h"
#include "game/mechanisms/jumping/physics_trampoline.h"
#include "game/mechanisms/lifts/basket_to_exit.h"
#include "game/mechanisms/lifts/chain_pirat.h"
#include "game/mechanisms/lifts/heavy_basket.h"
#include "game/mechanisms/lifts/moving_tank.h"
#include "game/mechanisms/lifts/physics_lift.h"
#include "game/mechanisms/lifts/rotating_platform.h"
#include "game/mechanisms/morphs/tree_falling.h"
#include "game/mechanisms/pickups/special_action.h"
#include "game/mechanisms/platforms/boat_camvel5.h"
#include "game/mechanisms/platforms/physics_moving1.h"
#include "game/mechanisms/platforms/pinned_bodies.h"
#include "game/mechanisms/scenes/anim_beach3.h"
#include "game/mechanisms/scenes/mult.h"
#include "game/mechanisms/scenes/octopus.h"
#include "game/mechanisms/scenes/sound_element.h"
#include "game/mechanisms/scenes/stranger.h"
#include "game/mechanisms/solids/physics_border.h"
#include "game/mechanisms/switches/fountain.h"
#include "game/mechanisms/switches/night1_switcher.h"
#include "game/mechanisms/switches/physics_wheel.h"
#include "game/mechanisms/switches/pult.h"
#include "game/mechanisms/switches/rope_stone.h"
#include "game/mechanisms/switches/switch_settings.h"
#include "game/mechanisms/switches/wake_up_switch.h"
#include "game/mechanisms/throwing/sling_shot.h"
#include "game/mechanisms/throwing/sling_shot_stone.h"
#include "game/mechanisms/water/physics_water.h"
#include "game/mechanisms/water/river.h"
#include "game/mechanisms/water/water_n.h"

namespace kibbo {

// Builds the whole table afresh on each call and returns it by value. A new tag goes into the row
// of its class; if it needs other values than its neighbours, give the class a further row, as
// PhysicsSwitcher has for levers, buttons and cages. No tag stands in two rows here, so its class
// and setup are never in doubt; keep it so. A row without a setup leaves the object as its
// constructor made it. The last row differs from the rest: it pairs its tag with the function
// `makeSponsoredComic` instead of naming a class.
TagTable mechanismTags() {
    return {
        // Exits
        row<Exit>({"exit", "exit_right", "exit_new", "exit_new_right", "exit_new_vertical", "m_exit_new",
                   "m_exit_new_right"}),
        row<BadAreaT7>({"t7_area"}),

        // Switches
        row<PhysicsSwitcher>({"br15_vilka1", "f7_lever", "f12_rope1", "f12_rope2", "f12_rope3", "f12_rope4"}),
        row<PhysicsSwitcher>({"aSwitch"}, SwitchSettings::trigger),
        row<PhysicsSwitcher>({"switchAlways"},
                             [](PhysicsSwitcher& area) {
                                 // A row takes a single setup, so this lambda joins two shared
                                 // ones: the one that "aSwitch" uses, then the one that
                                 // "br15_palm" and "br12_bananas" use. Should both write the same
                                 // field, the later call wins, so their order matters. A change to
                                 // either function reaches those other tags as well.
                                 SwitchSettings::trigger(area);
                                 SwitchSettings::anyTouch(area);
                             }),
        row<PhysicsSwitcher>({"keySwitch", "bird_e", "br_lever", "br_lever2", "f2_lever", "f13_button_01",
                              "f13_button_02", "f13_bucket", "switch", "f5_ladder_opening"},
                             SwitchSettings::tallLever),
        row<PhysicsSwitcher>(
            {"t3_cell", "lever2", "tribe_lever", "fruit_lever", "lever_night", "lever_nophys", "lever"},
            [](PhysicsSwitcher& lever) {
                // y grows downwards, so -20 moves the point up and not down. The levers in the row
                // before this one take `tallLever` instead.
                lever.clickTipPos = Point{0, -20};
            }),
        row<PhysicsSwitcher>({"mushroom_pale", "mushroom", "f_mushroom"},
                             [](PhysicsSwitcher& mushroom) { mushroom.sound_manual = "shroom_sound"; }),
        row<PhysicsSwitcher>({"stone_wall"}, [](PhysicsSwitcher& wall) { wall.setMouseEnbl(false); }),
        row<PhysicsSwitcher>({"pr1", "pr2", "pr3", "pr4", "pr5", "m_prickles"},
                             [](PhysicsSwitcher& prickles) { prickles.contactCenter = true; }),
        row<PhysicsSwitcher>({"br_btn", "br_btn_darker"},
                             [](PhysicsSwitcher& button) {
                                 // Set for these two tags alone; "br_btn_thin_hit" and
                                 // "br5_dirty_btn" have a row of their own with `staysArmed`.
                                 button.neverOff = true;
                                 // The offset is sideways here: 15 to the right at the same
                                 // height, where levers and cages use a negative y.
                                 button.clickTipPos = Point{15, 0};
                             }),
        row<PhysicsSwitcher>({"br_btn_thin_hit", "br5_dirty_btn"}, SwitchSettings::staysArmed),
        row<PhysicsSwitcher>({"m_br9_cell", "br9_cell"},
                             [](PhysicsSwitcher& cage) {
                                 cage.isScaleOnClick = false;
                                 // Twice as far up as the -20 of the levers.
                                 cage.clickTipPos = Point{0, -40};
                             }),
        row<PhysicsSwitcher>({"br15_palm", "br12_bananas"}, SwitchSettings::anyTouch),
        row<PhysicsSwitcher>({"f2_pot"}, SwitchSettings::softGlow),
        row<PhysicsSwitcher>({"f6_bell"},
                             [](PhysicsSwitcher& bell) {
                                 // Starts from the same setup as "f2_pot", so a change to
                                 // `softGlow` alters both.
                                 SwitchSettings::softGlow(bell);
                                 // The pot does not get this flag, which is why the bell needs a
                                 // row of its own.
                                 bell.repeatOn = true;
                             }),
        row<Pult>({"pult"}),
        row<Pult>({"br7_pult"}, SwitchSettings::craneConsole),
        row<Pult>({"br11_pult"},
                  [](Pult& console) {
                      // Gives this console everything that "br7_pult" gets, so that the two differ
                      // only by the line below.
                      SwitchSettings::craneConsole(console);
                      // Stands after the shared setup on purpose: in the other order, a value that
                      // `craneConsole` wrote to this field would win.
                      console.onOffVis = false;
                  }),
        row<Fountain>({"m_fountain"}),
        row<Fountain>({"aFountain"}, HIDDEN),
        row<WakeUpSwitch>({"wakeUpSwitch"}, HIDDEN),
        row<Night1Switcher>({"stone_plant_n1"}),
        row<RopeStone>({"n5_rope_stone", "t6_rope_stone"}),

        // Wheels
        row<PhysicsWheel>({"br_wheel", "br_wheel2", "f3_wheel", "f5_wheel", "wheel2_tribe", "wheel_tribe"}),

        // Lifts
        row<PhysicsLift>({"boat",
                          "plate_b6",
                          "wood_platform1_t1",
                          "platform_stone",
                          "t4_plate",
                          "t6_plate1",
                          "t6_plate2",
                          "mountain_lift",
                          "small_m_lift",
                          "plate1_m4",
                          "plate1new_m4",
                          "plate2new_m4",
                          "plate_m5",
                          "plate_e",
                          "gate",
                          "block_m6",
                          "block_bird_m6",
                          "block_n5",
                          "stone_001_n3",
                          "stone_002_n3",
                          "stone_003_n3",
                          "stone_004_n3",
                          "lift_e",
                          "bigLift_e",
                          "stoneLift_e",
                          "bigStone_e",
                          "br_lift1",
                          "m_br_lift1",
                          "br7_platform_bus",
                          "br15_elevator",
                          "f3_jumping_lift",
                          "chainLift"}),
        row<PhysicsMovedBy>({"br7_magnet_chain"},
                            [](PhysicsMovedBy& magnet) {
                                // `onContactMe` looks up the `classS` of whatever touches the
                                // magnet in this list, and an element that is not on it never
                                // becomes `partnerObj`. A PhysicsMovedBy starts with an empty list
                                // and so carries nothing until it is filled. To let the magnet
                                // lift something new, add its tag here. The entries are string
                                // views that own no text: use literals, which live as long as the
                                // program, since a view of a temporary string would dangle.
                                magnet.partner = {
                                    "br7_bus",          "br7_safe",      "kibboMini", "kibboBig",     "vividIlim",
                                    "j2_garbage_robot", "j2_kind_robot", "j2_bucket", "j2_robot_dog", "j2_can"};
                                // `on_off` starts and stops this loop with the grip. The loop of
                                // the move, `sndMove`, is separate and comes from the level, so
                                // the two can sound together.
                                magnet.sndOn = "magnet_loop_j";
                                // Read when the setup runs, so the part number must be set by
                                // then. From part 4 on, `carryPartner` shifts the load by the step
                                // in every direction. In part 3, a step of -2 in y shifts it too,
                                // but a step of +2, or one that is only sideways, just gives it
                                // the speed.
                                magnet.moveImmidiately = Game::partNo >= 4;
                            }),
        row<RotatingPlatform>({"f3_rotating_platform"}),
        row<ChainPirat>({"chain_pirat"}),
        row<MovingTank>({"tank_fruit", "tank"}),
        row<BasketToExit>({"woodLift_e"}),
        row<HeavyBasket>({"airship", "b6_basket"}),

        // Platforms
        row<PhysicsMoving>({"stone_1", "turtle"}, [](PhysicsMoving& shuttle) { shuttle.myFixedRotation = true; }),
        row<BoatCamvel5>({"br5_boat", "m_br5_boat"}, [](BoatCamvel5& boat) { boat.myFixedRotation = true; }),
        row<PhysicsMoving1>({"plate2_m4", "block_m5", "wood_platform2_t1"}),
        row<PhysicsSwing>({"target_e", "swing", "stickSwing_n1"}),
        row<PhysicsSwing>({"stick_bridge_e", "br8_board"}, [](PhysicsSwing& board) { board.jumpingThrough = false; }),
        row<RollingWheel>({"giant_wheel"}),

        // Morphs
        row<PhysicsMorph>({"br_breaking_pipe", "stickBig_n2", "br12_cell_bird"}),
        row<PhysicsMorph>({"f12_physics_tail"}, [](PhysicsMorph& tail) { tail.isMorphOnContact = false; }),
        row<PhysicsMorph>({"f8_cell"}, [](PhysicsMorph& cage) { cage.soundCrack = "stone_cage_f"; }),
        row<PhysicsMorph>({"f13_shutter_up", "f13_shutter_down"},
                          [](PhysicsMorph& shutter) {
                              // `onContactMe` would otherwise start the change at the first touch.
                              // Without it the shutters wait for `contactMySwitch`, which acts
                              // only if the level sets `reactSwitch`, or for a direct call of
                              // `doMorph`. The tail above is set up the same way.
                              shutter.isMorphOnContact = false;
                              // `doMorph` plays it as the change begins, after its guard, so a
                              // second signal during the change does not repeat it.
                              shutter.soundCrack = "door_f";
                              // The boards and the first row of boxes clear this flag too, while
                              // "box5" and its neighbours keep the value of their class.
                              shutter.jumpingThrough = false;
                          }),
        row<TreeFalling>({"tree_falling_e"}),

        // Climbing
        row<Ladder>({"bamboo", "bamboo2", "liana"}),
        row<Ladder>({"aBamboo"}, HIDDEN),
        row<Ladder>({"ladder", "ladder2", "ladder3", "ladder4", "ladder_night", "ladderSmall_night", "ladder_v",
                     "br6_ladder", "f2_stairs", "f4_ladder", "f12_ladder"},
                    [](Ladder& ladder) { ladder.animationHisBack = true; }),
        row<Ladder>({"aLadder"},
                    [](Ladder& ladder) {
                        // Repeats the setting of the row above, because a tag gets the setup of
                        // its own row only. Whatever changes for the visible ladders has to be
                        // changed here too.
                        ladder.animationHisBack = true;
                        // "aBamboo" and "aCable" can pass `HIDDEN` as their whole setup. This row
                        // has a field to set as well, and there is room for one setup only, so it
                        // makes the call itself.
                        ladder.hideInReality();
                    }),
        row<Cable>({"m_aCable", "br9_rope", "br9_rope_long", "br16_rope", "f1_rope", "f4_rope_new"}),
        row<Cable>({"aCable"}, HIDDEN),
        row<JumpPoint>({"jumpPoint"}),
        row<CheckPoints>({"checkPointsN6"}),
        row<SwingRope>({"br16_swing_rope", "f9_swing_rope"}),

        // Jumping
        row<PhysicsTrampoline>({"f12_jumping_foot"}),
        row<PhysicsTrampoline>({"spring_n"}, [](PhysicsTrampoline& spring) { spring.kPower = 1.2; }),
        row<PhysicsTrampoline>({"caterpillar", "br_umbrella", "f4_jumping_cake"},
                               PhysicsTrampoline::clickableInFirstPart),
        row<PhysicsTrampoline>({"br12_antEater", "m_br12_antEater"},
                               [](PhysicsTrampoline& antEater) { antEater.kPower = Game::isWebLayout ? 1 : 0.9; }),

        // Water
        row<PhysicsWater>({"water"}),
        row<WaterN>({"water_n"}),
        row<River>({"river"}),

        // Hazards
        row<PhysicsDontTouch>({"prickles1", "prickles2"}),
        row<KillingWater>({"aKillingWater"}, HIDDEN),
        row<PhysicsWater2>({"lake_beach3"}),
        row<PhysicsWater2>({"aWater"}, HIDDEN),
        row<Spider>({"small_spider"}),
        row<AnimBeach4>({"beach4_action"}),
        row<Tribe3>({"t3_tribe"}),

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
        row<Octopus>({"octopus", "octopus2"}),
        row<AnimBeach3>({"beach3_action"}),
        row<Stranger>({"stranger_e"}),
        row<Mult>({"comix01",     "comix02",         "comix03",     "comix04",     "comix05",     "comix5b",
                   "comix06",     "comix_continued", "comix_no",    "comix01_new", "comix02_new", "comix03_new",
                   "comix04_new", "comix05_new",     "comix1_br",   "m_comix1_br", "comix2_br",   "m_comix2_br",
                   "comix3_br",   "m_comix3_br",     "m_comix4_br", "comix1F",     "comix2F",     "comix3F",
                   "comix4F",     "comix5F",         "comix_last"}),
        {{"comix4_br"}, makeSponsoredComic},
    };
}

}  // namespace kibbo
