/*
 * Binds the tags of this world to the classes that drive them, and a level number to a script.
 * Each row names one class and one or more tags, and may add a function that receives the object
 * and adjusts it. General mechanisms thus serve several scenes with different settings, beside
 * classes written for this world alone. osmirWorld() hands the table and the scripts over
 * together.
 */
#include "game/worlds/osmir/osmir.h"

#include "game/hints/tip.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/climbing/cable.h"
#include "game/mechanisms/conveyors/physics_conveyour.h"
#include "game/mechanisms/jumping/physics_trampoline.h"
#include "game/mechanisms/lifts/moving_tank.h"
#include "game/mechanisms/lifts/physics_lift.h"
#include "game/mechanisms/morphs/physics_morph.h"
#include "game/mechanisms/pickups/special_action.h"
#include "game/mechanisms/platforms/boat_camvel5.h"
#include "game/mechanisms/scenes/mult.h"
#include "game/mechanisms/switches/fountain.h"
#include "game/mechanisms/switches/physics_wheel.h"
#include "game/mechanisms/switches/switch_settings.h"
#include "game/worlds/osmir/airport/big_robo_osmir4.h"
#include "game/worlds/osmir/airport/commercial_osmir4.h"
#include "game/worlds/osmir/bear/bear_osmir7.h"
#include "game/worlds/osmir/bear/fish_osmir7.h"
#include "game/worlds/osmir/bear/rock_morph_osmir7.h"
#include "game/worlds/osmir/boat_fight/mini_gam_boat_osmir.h"
#include "game/worlds/osmir/comics/mult_osmir1.h"
#include "game/worlds/osmir/duel/mini_game_battle_osmir.h"
#include "game/worlds/osmir/fountains/sky_marks.h"
#include "game/worlds/osmir/machine/back_trains_osmir11.h"
#include "game/worlds/osmir/machine/eyes_switcher_osmir11.h"
#include "game/worlds/osmir/net/fountain_osmir5.h"
#include "game/worlds/osmir/net/net_osmir5.h"
#include "game/worlds/osmir/net/reporter_osmir5.h"
#include "game/worlds/osmir/pet_care/mini_game_tamagochi_osmir.h"
#include "game/worlds/osmir/pond/fish_osmir1.h"
#include "game/worlds/osmir/pond/fisherman_osmir1.h"
#include "game/worlds/osmir/port/boat_hanging_osmir8.h"
#include "game/worlds/osmir/port/dolphin_barrel_osmir8.h"
#include "game/worlds/osmir/port/ninja_dragon_boat_osmir8.h"
#include "game/worlds/osmir/port/octopus_barrel_osmir8.h"
#include "game/worlds/osmir/port/port_script.h"
#include "game/worlds/osmir/port/vividi_begin_osmir8.h"
#include "game/worlds/osmir/samurai/samurai_osmir13.h"
#include "game/worlds/osmir/street/garbage_conveyour.h"
#include "game/worlds/osmir/street/garbage_robot_osmir.h"
#include "game/worlds/osmir/street/ind_climber_osmir2.h"
#include "game/worlds/osmir/street/kind_robot_osmir.h"
#include "game/worlds/osmir/street/lever_tip_osmir2.h"
#include "game/worlds/osmir/street/robot_dog_osmir.h"
#include "game/worlds/osmir/sushi_bar/chef_osmir.h"
#include "game/worlds/osmir/sushi_bar/lamp_osmir3.h"
#include "game/worlds/osmir/sushi_bar/mafia_osmir3.h"
#include "game/worlds/osmir/sushi_bar/ninja_window_osmir3.h"
#include "game/worlds/osmir/sushi_bar/roll_osmir3.h"
#include "game/worlds/osmir/sushi_bar/rolls_slingshot_osmir3.h"
#include "game/worlds/osmir/waggon/donkey_waggon_osmir6.h"

namespace kibbo {
namespace {

// The settings belong to the row, not to the class: PhysicsSwitcher gets anyTouch for "j6_apples"
// but tallLever for "j4_lever". Tags that share a row share its settings, so a tag that is to
// differ from its neighbours needs a row of its own. No tag stands in two rows; keep it so when
// adding one.
TagTable tags() {
    return {
        // Comics
        row<MultOsmir1>({"comix1J"}),
        row<Mult>({"comix2J", "comix3J", "comix4J"}),

        // The net
        row<NetOsmir5>({"j5_net"}),
        row<ReporterOsmir5>({"j5_reporter"}),
        row<FountainOsmir5>({"j5_fountain_stones"}),

        // The donkey waggon
        row<PhysicsTrampoline>({"j_umbrella"}, PhysicsTrampoline::clickableInFirstPart),
        row<PhysicsSwitcher>({"j6_apples"}, SwitchSettings::anyTouch),
        row<DonkeyWaggonOsmir6>({"j6_donkey_waggon"}),

        // The fisherman
        row<PhysicsWheel>({"j1_wheel"}),
        row<MovingTank>({"j1_tank"}, [](MovingTank& tank) { tank.sndOut = "food_j"; }),
        row<FishOsmir1>({"j1_fish1", "j1_fish2", "j1_fish3", "j1_fish4"}),
        row<FishermanOsmir1>({"j1_fisherman"}),
        row<PhysicsMorph>({"j1_bridge"},
                          [](PhysicsMorph& bridge) {
                              // NetOsmir5 clears the same flag and then calls doMorph() itself.
                              // The bridge, too, is not to change at a mere touch.
                              bridge.isMorphOnContact = false;
                              // Options follow the sound's name in the same string, after a space,
                              // like vol= and delay= in other calls.
                              bridge.soundCrack = "bridge_j offset=0.05";
                          }),

        // The sushi bar
        row<MafiaOsmir3>({"j3_mafia1", "j3_mafia2", "j3_mafia3", "j3_mafia4"},
                         [](MafiaOsmir3& gangster) {
                             // The tag's last character picks the sound: "j3_mafia3" gives
                             // "mafiosi_dead3_j". Only one character is read, so a tag ending in
                             // 10 would ask for "mafiosi_dead0_j". The character must become a
                             // string before it is joined, because a literal plus a char is
                             // pointer arithmetic.
                             gangster.sndKilled = "mafiosi_dead" + std::string{gangster.classS.back()} + "_j";
                         }),
        row<LampOsmir3>({"j3_lamp"}),
        row<RollsSlingshotOsmir3>({"j3_rolls_heap"}),
        row<RollOsmir3>({"j3_roll1", "j3_roll2", "j3_roll3", "j3_roll4", "j3_roll5"}),
        row<ChefOsmir>({"j3_chef"}),
        row<NinjaWindowOsmir3>({"j3_ninja_window"}),

        // The fountains
        row<SkyMarks>({"j9_sky_marks"}),
        row<Fountain>({"j9_fountain_big", "j9_fountain_small"},
                      [](Fountain& jet) {
                          // Both fountains pass through this function, so the big and the small
                          // one get the same max_dy. Different values would need two rows.
                          jet.max_dy = 180;
                          jet.checkOpenAbility = false;
                      }),

        // The bear
        row<BearOsmir7>({"j7_bear"}),
        row<FishOsmir7>({"j7_fish"}),
        row<RockMorphOsmir7>({"j7_rock"}),
        row<Cable>({"j7_rope"}),

        // The port
        row<VividiBeginOsmir8>({"j8_vividi_coming"}),
        row<BoatHangingOsmir8>({"j8_boat_hanging"}),
        row<NinjaDragonBoatOsmir8>({"j8_ninja_dragon_boat"}),
        row<OctopusBarrelOsmir8>({"j8_barrel_octopus"}),
        row<DolphinBarrelOsmir8>({"j8_barrel"}),
        row<PhysicsSwitcher>({"j8_switch"},
                             [](PhysicsSwitcher& rope) {
                                 rope.repeatOn = true;
                                 // NetOsmir5::tear() clears this flag on a switch for heroes who
                                 // are still falling when they reach it.
                                 rope.checkOpenAbility = false;
                             }),
        row<BoatCamvel5>({"j8_boat"}, [](BoatCamvel5& boat) { boat.playFirstWaterSound = true; }),

        // The robot dog
        row<PhysicsWheel>({"j2_wheel"}),
        row<PhysicsLift>({"j2_lift"}),
        row<RobotDogOsmir>({"j2_robot_dog"}, [](RobotDogOsmir& dog) { dog.collideChars = false; }),
        row<KindRobotOsmir>({"j2_kind_robot"},
                            [](KindRobotOsmir& robot) {
                                constexpr int AIRPORT_HALL = 78;
                                // The tag alone does not tell the levels apart, so the level
                                // number does. Elsewhere the robot leaves here with its usual
                                // settings. The level is reached through getWZ(), so this function
                                // must run when the robot already has one.
                                if (robot.getWZ()->levelN() != AIRPORT_HALL) return;
                                // The robot dog has this setting wherever it appears, the kind
                                // robot only in this hall.
                                robot.collideChars = false;
                                robot.setGlad();
                            }),
        row<GarbageRobotOsmir>({"j2_garbage_robot"}),
        row<GarbageConveyour>({"j2_conveyor"}),
        row<IndClimberOsmir2>({"j2_industrial_climber"}),
        row<Tip>({"j2_tip_magnet"}),
        row<LeverTipOsmir2>({"j2_tip_lever"}),

        // The escalators
        row<PhysicsConveyour>({"j4_escalator"}),
        row<PhysicsSwitcher>({"j4_lever"}, SwitchSettings::tallLever),
        row<PhysicsSwitcher>({"j4_btn"}, SwitchSettings::staysArmed),
        row<PhysicsLift>({"j4_lift", "j4_upper_lift"}, [](PhysicsLift& lift) { lift.m = 1.5; }),
        row<BigRoboOsmir4>({"j4_bigRobo"}),
        row<CommercialOsmir4>({"j4_commercial"}),

        // The game machine
        row<BackTrainsOsmir11>({"j11_back"}),
        row<EyesSwitcherOsmir11>({"j11_eyes_hello"}),
        row<MiniGameTamagochiOsmir>({"minigameTamagochiOsmir"}),

        // The samurai
        row<SamuraiOsmir13>({"j13_samurai"}),
        row<SpecialAction>({"j13_bow", "j13_dagger", "j13_helmet", "j13_nunchaku", "j13_sword"},
                           [](SpecialAction& item) {
                               item.checkHitPoint = true;
                               // The name comes from SamuraiOsmir13, so a change of the constant
                               // there reaches all five items.
                               item.sndVis = SamuraiOsmir13::ITEM_SOUND;
                           }),
        row<PhysicsTrampoline>({"j13_pillow"}, PhysicsTrampoline::clickableInFirstPart),

        // Minigames
        row<MiniGameBattleOsmir>({"minigameBattleOsmir"}),
        row<MiniGamBoatOsmir>({"minigameBoatOsmir"}),
    };
}

}  // namespace

World osmirWorld() {
    // Tags come first and scripts second. The one script, sailFromPort, is bound to level 82; a
    // script for another level is a further pair in the inner braces.
    return {tags(), {{82, sailFromPort}}};
}

}  // namespace kibbo
