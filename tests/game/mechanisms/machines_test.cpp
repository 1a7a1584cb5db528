/*
 * Exercises switches, a wheel, lifts, tanks and props that change shape, partly through pointer
 * scripts and partly by calling their signal methods directly. In the level text a shared id ties
 * a switch or wheel to the lift it drives; where a test has no such partner it sends the signal by
 * hand through contactMySwitch or moveByControl. WorkZone::iAm holds what they share, such as the
 * inventory, the object under the pointer and the mouseBusy flag. Signals take effect as the game
 * runs on, so most checks come after a wait or a number of frames.
 */
#include <gtest/gtest.h>

#include "game/characters/character_other.h"
#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "game/mechanisms/lifts/moving_tank.h"
#include "game/mechanisms/lifts/physics_lift.h"
#include "game/mechanisms/morphs/physics_morph.h"
#include "game/mechanisms/morphs/tree_falling.h"
#include "game/mechanisms/switches/physics_switcher.h"
#include "game/mechanisms/switches/physics_wheel.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::TestGame;

/// Ground at y 400 up to x 300, with Big on it at x 100.
std::string withBig(const std::string& elements) {
    return R"(<turf x="0" y="400" scaleX="3"/> <kibboBig x="100" y="379"/>)" + elements;
}

/// For an element that no tag makes in this way.
void addToLevel(const Ref<PhysicsMovie>& element, decltype(ElementRecord::attributes) attributes) {
    // The record takes its class from the element itself, and createMyObject comes last, when the
    // element has its parent and its attributes. Fields such as isPusher are therefore set before
    // this call.
    const ElementRecord record{element->classS, std::move(attributes)};
    element->initMe();
    WorkZone::iAm->objectsMc->addChild(element);
    element->setObjectInfo(&record);
    element->createMyObject();
}

TEST(Switch, IsPressedOnlyWhileArmedAndOnlyWithItsItem) {
    TestGame game({.level = withBig(R"(<switch x="220" y="400" opensWith="key" bullet_s="0.1"/>)")});
    game.play("until idle \n click kibboBig \n click switch \n until idle");
    EXPECT_GT(game.get("kibboBig").x(), 190) << "the press goes to the level";
    EXPECT_FALSE(game.get<PhysicsSwitcher>("switch").isSwitcherOn());

    // With the key in the inventory the same switch takes the press, and two clicks bring it on
    // and off again.
    WorkZone::iAm->inventory.insert("key");
    game.play("wait 0.2 \n click switch +24 -6 \n expect el_switch.label = on");
    game.play("click switch +24 -6 \n expect el_switch.label = off");
    EXPECT_EQ(game.sounds().count("lever_sound"), 1) << "two changes within half a second";
}

TEST(Switch, ThatLocksUnderThePointerLetsGoOfIt) {
    TestGame game({.level = withBig(R"(<switch x="140" y="400" onlyOn="1"/>)")});
    game.play("until idle \n wait 0.6 \n move switch +10 -6 \n wait 0.1");
    auto& lever = game.get<PhysicsSwitcher>("switch");
    // This has to be an assertion: if the lever had never been under the pointer, the later check
    // that it was let go would pass without proving anything.
    ASSERT_EQ(WorkZone::iAm->objectUnderMouse, &lever);
    game.play("click switch +10 -6");
    EXPECT_NE(WorkZone::iAm->objectUnderMouse, &lever);
    EXPECT_TRUE(lever.filters.empty());
    // A lever with onlyOn stays on once it is on, so a direct change of state must leave the label
    // alone.
    lever.changeSwitcherState_();
    EXPECT_EQ(lever.myMC->currentLabel(), "on");
}

// A plate that counts its presser by its own middle: a weight stone that covers the middle holds it on, one that only
// overlaps its edge does not, and a crate, which is no presser, never does.
TEST(Switch, OfContactCentreCountsAPresserOnlyOverItsMiddle) {
    struct Case {
        const char* weight;
        const char* at;  // where it rests on the floor
        bool on;
    };
    // The second stone lies 300 - 262 = 38 to the left of the plate's middle, enough to touch the
    // plate but not to cover that middle.
    const Case cases[]{{"stone1_black5", R"(x="300" y="400")", true},
                       {"stone1_black5", R"(x="262" y="400")", false},
                       {"box1", R"(x="300" y="375")", false}};
    for (const Case& test : cases) {
        TestGame game({.part = 1,
                       .level = std::string(R"(<turf x="0" y="400" scaleX="6.5"/>
                                               <pr1 x="300" y="394" autoOn="1" bullet_s="0.1"/> <)") +
                                test.weight + " " + test.at + R"( myDensity="1"/>)"});
        game.wait(0.6);
        EXPECT_EQ(game.get<PhysicsSwitcher>("pr1").myMC->currentLabel(), test.on ? "on" : "off")
            << test.weight << " at " << test.at;
    }
}

TEST(Lift, RunsWhileAnyOfItsSwitchesIsOnAndStopsExactlyAtItsEnds) {
    TestGame game({.level = withBig(R"(<chainLift x="450" y="400" id="1" dy="-101"/>
                                       <switch x="500" y="100" id="1"/> <switch x="600" y="100" id="1"/>)")});
    auto& lift = game.get<PhysicsLift>("chainLift");
    auto& first = game.get<PhysicsSwitcher>("switch[left]");
    auto& second = game.get<PhysicsSwitcher>("switch[right]");
    std::vector<std::string> arrivals;
    lift.listen(PhysicsLift::EVENT_LIFT_READY, &lift, [&](TextEvent& event) { arrivals.push_back(event.text); });

    // After these three changes the first switch is off and the second still on, so the lift must
    // go on to its far end, 400 - 101 = 299. A lift that followed the last signal alone would turn
    // back.
    first.changeSwitcherState_();
    second.changeSwitcherState_();
    first.changeSwitcherState_();
    game.wait(3);
    EXPECT_EQ(lift.y(), 299);
    second.changeSwitcherState_();
    game.wait(3);
    EXPECT_EQ(lift.y(), 400);
    // Two journeys give one arrival: the far end is reported as "end", the return to the start is
    // not.
    EXPECT_EQ(arrivals, std::vector<std::string>{"end"});

    first.changeSwitcherState_();
    first.changeSwitcherState_();
    game.wait(1);
    EXPECT_EQ(lift.y(), 400) << "a signal that is taken back within the frame";
}

TEST(Lift, WithoutTravelStaysWhereItIs) {
    TestGame game({.level = withBig(R"(<chainLift x="450" y="300" dy="0" auto="1" maskIt="1"/>)")});
    auto& lift = game.get<PhysicsLift>("chainLift");
    // The lift has auto set and gets a signal as well; with a travel of 0 neither may shift it or
    // free its body.
    lift.contactMySwitch(true, nullptr);
    game.wait(2);
    EXPECT_EQ(lift.position(), (Point{450, 300}));
    EXPECT_TRUE(lift.aBody->isStatic());
}

TEST(Wheel, DrivesAtALimitedSpeedAcrossItsLeftSideAndStopsWithThePointer) {
    TestGame game(
        {.level = withBig(R"(<chainLift x="450" y="400" id="1" dy="-300"/> <br_wheel x="145" y="360" id="1"/>)")});
    auto& lift = game.get<PhysicsLift>("chainLift");
    // The wheel is gripped straight below its middle, which sets the angle that the first move is
    // measured from.
    game.play("until idle \n press br_wheel +0 24 \n wait 0.1");

    std::vector<double> moves;
    for (const Point offset : {Point{-24, 3}, Point{-24, -3}, Point{-24, -3}}) {
        game.runtime().stage().pointerMove(Point{145, 360} + offset);
        game.frames(1);
        moves.push_back(lift.Move());
    }
    // From (0, 24) to (-24, 3) the pointer turns about 1.45 radians, which at 5.95 a radian would
    // be 8.6, so the limit of 2.38 applies.
    EXPECT_NEAR(moves[0], -2.38, 1e-9);
    // Here the pointer crosses the line on the left where atan2 jumps from pi to -pi. The true
    // turn is 2 * 0.124 = 0.249 radians, a move of about 1.48; a plain difference of the two
    // angles would be about 6.03 radians and run into the limit.
    EXPECT_NEAR(moves[1], -5.95 * 2 * std::atan2(3, 24), 1e-6);
    // The pointer has not moved since the last frame, so the lift must get 0 and not the previous
    // move again.
    EXPECT_EQ(moves[2], 0);
}

TEST(Wheel, PressedBeforeAHeroHasReachedItLeavesThePointerFree) {
    TestGame game({.level = withBig(R"(<br_wheel x="560" y="100" id="1"/>)")});
    game.play("until idle \n click br_wheel");
    EXPECT_FALSE(game.get<PhysicsWheel>("br_wheel").isActivated());
    EXPECT_FALSE(WorkZone::iAm->mouseBusy);
}

TEST(Tank, PoursOnlyWhenFullAndFillsOnlyWhenOn) {
    TestGame game({.level = withBig(R"(<tank_fruit x="400" y="105" id="1"/> <fruits x="410" y="120" id="1"/>
                                       <fruit_tank_line x="350" y="100" id="1"/>)")});
    auto& tank = game.get<MovingTank>("tank_fruit");
    std::vector<std::string> pourings;
    WorkZone::iAm->listen(MovingTank::EVENT_FULL_OFF, &tank, [&](TextEvent& event) { pourings.push_back(event.text); });
    game.frames(2);
    // The argument is false in all four signals, yet they act in turn. The first switches the full
    // tank off and pours; the next two switch it on and off with no frame between them, so it is
    // still empty and reports no second pouring; the fourth leaves it on, and it fills on the next
    // frame.
    tank.contactMySwitch(false, nullptr);
    game.frames(2);
    EXPECT_FALSE(tank.isFull());
    tank.contactMySwitch(false, nullptr);
    tank.contactMySwitch(false, nullptr);
    EXPECT_EQ(pourings, std::vector<std::string>{"400"});
    tank.contactMySwitch(false, nullptr);
    game.frames(1);
    EXPECT_TRUE(tank.isFull());
}

TEST(Tank, OfWaterDrownsOnlyThoseBelowItAndTheirStepsDieAway) {
    TestGame game({.part = 1, .level = R"(<turf x="0" y="400" scaleX="6"/> <water_n x="400" y="190" id="1"/>
                               <tank x="400" y="105" id="1"/>
                               <kibboBig x="395" y="200"/> <ledge x="350" y="222"/>
                               <blackman3 x="425" y="378"/> <blackman3 x="360" y="378"/>)"});
    auto& tank = game.get<MovingTank>("tank");
    game.wait(1);
    // An empty tank would spare everyone, and the two checks for survivors below would pass for
    // the wrong reason.
    ASSERT_TRUE(tank.isFull());
    tank.contactMySwitch(true, nullptr);
    // The right one stands 25 from the tank's x and drowns, the left one 40 away and lives. Big is
    // only 5 off but stands high up at y 200, and is spared.
    EXPECT_TRUE(game.get<Character>("blackman3[right]").killed);
    EXPECT_FALSE(game.get<Character>("blackman3[left]").killed);
    EXPECT_FALSE(game.get<Character>("kibboBig").killed);
    EXPECT_EQ(game.get<CharacterOther>("blackman3[right]").ani_mc->anim(), "killed_water");
    game.wait(2);
    const auto& voices = game.sounds().voices;
    const auto steps =
        std::find_if(voices.begin(), voices.end(), [](auto& voice) { return voice.clip == "step1_loop"; });
    ASSERT_NE(steps, voices.end());
    // The id is kept instead of the iterator, because sounds that start during the next wait may
    // change the list.
    const auto id = steps->id;
    // Two seconds after the pouring the steps still sound; a second later they must have ended.
    EXPECT_FALSE(game.sounds().stopped.contains(id));
    game.wait(1);
    EXPECT_TRUE(game.sounds().stopped.contains(id));
}

/// The spring's ropeway: a line that sags to (280, 126) between (46, 113.4) and (500, 112), and a wheel's turn.
TEST(Tank, HangsFromItsLineWhereverTheWheelTakesItAndStopsJustBeyondItsEnds) {
    TestGame game({.part = 1, .level = R"(<turf x="0" y="430" scaleX="6.5"/> <water_n x="58" y="190" id="1"/>
                               <water_tank_line x="46" y="113.4" id="1"/> <tank x="300" y="131" id="1"/>
                               <blackman3 x="500" y="410"/>)"});
    auto& tank = game.get<MovingTank>("tank");
    // Halfway along the left segment, at x 163, the rope is at 113.4 + 117 * 12.6 / 234 = 119.7,
    // so the tank belongs at 124.7.
    const auto belowRope = [](double x) {  // 5 below the rope, whose end segments go straight on
        return 5 + (x < 280 ? 113.4 + (x - 46) * 12.6 / 234 : 126 - (x - 280) * 14 / 220);
    };
    const auto driveFor = [&](double move, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The drive is renewed before each frame, and the closing call with 0 is what brings
            // the tank to rest.
            tank.moveByControl(0, move);
            game.frames(1);
        }
        tank.moveByControl(0, 0);
        game.frames(1);
    };
    struct Drive {
        double move;
        int frames;
        double fromX, toX;  // where it stops
    };
    constexpr double FRAME_TRAVEL = 2.4;
    // The drives follow on from one another, starting at x 300. 50 frames of 2.38 make 119 and
    // lead to about 419; 80 more would reach 609 but end at the line's end at 500. 45 frames back
    // make 107 and lead to about 395, and the last 200 are cut short at 46. An end may be passed
    // by no more than one frame's travel.
    for (const Drive& drive : {Drive{2.38, 50, 410, 430}, Drive{2.38, 80, 500, 500 + FRAME_TRAVEL},
                               Drive{-2.38, 45, 385, 405}, Drive{-2.38, 200, 46 - FRAME_TRAVEL, 46}}) {
        driveFor(drive.move, drive.frames);
        EXPECT_GT(tank.x(), drive.fromX) << drive.move << " for " << drive.frames;
        EXPECT_LE(tank.x(), drive.toX) << drive.move << " for " << drive.frames;
        EXPECT_NEAR(tank.y(), belowRope(tank.x()), 0.1) << "at " << tank.x();
        EXPECT_FALSE(game.get<Character>("blackman3").killed);
    }
    EXPECT_TRUE(tank.isFull()) << "it dipped into the spring on the way";
    // This brings the tank back to the right end, above the man at 500, who has to live until the
    // water is poured.
    driveFor(2.38, 200);
    tank.contactMySwitch(true, nullptr);
    EXPECT_TRUE(game.get<Character>("blackman3").killed);
}

TEST(Lift, ThatPushesHoldsItsLoadAtRestWithoutBeingStatic) {
    TestGame game({.level = withBig(R"(<box1 x="450" y="368" myDensity="20"/>)")});
    const auto lift = make<PhysicsLift>("chainLift");
    lift->isPusher = true;
    addToLevel(lift, {{"x", "450"}, {"y", "400"}, {"dy", "-150"}});
    // The first signal finds the lift at its lower end already, so that round checks that it bears
    // the crate for five seconds without sinking. Then it rises to 400 - 150 = 250 and comes down
    // again.
    for (const bool up : {false, true, false}) {
        lift->contactMySwitch(up, nullptr);
        game.wait(5);
        EXPECT_NEAR(lift->x(), 450, 0.5);
        EXPECT_NEAR(lift->y(), up ? 250 : 400, 1);
        // The crate must ride along at a constant 31 above the lift, at 219 when the lift is up.
        EXPECT_NEAR(game.get("box1").y(), lift->y() - 31, 1);
        EXPECT_FALSE(lift->aBody->isStatic());
    }
}

TEST(Morph, GoesThereAndBackAndIgnoresSignalsOnTheWay) {
    TestGame game({.level = withBig(R"(<f13_shutter_up x="220" y="400" toAndFromFrame="12"/>)")});
    auto& shutter = game.get<PhysicsMorph>("f13_shutter_up");
    // The open shutter has one collision shape less than the shut one, and that is how the test
    // tells the two forms apart.
    const std::size_t shut = shutter.myShapes.size();
    for (const std::size_t shapes : {shut - 1, shut, shut - 1}) {
        // The signals are true, false and true. The extra true three frames later runs against the
        // movement only in the second round, where a shutter that listened on its way would open
        // again and end with shut - 1 shapes.
        shutter.contactMySwitch(shapes != shut, nullptr);
        game.frames(3);
        shutter.contactMySwitch(true, nullptr);
        game.wait(1);
        EXPECT_EQ(shutter.myShapes.size(), shapes);
        EXPECT_EQ(shutter.getPosW(), (Point{220, 400}));
        // The phase has to be intact again after each run, although the form has changed, because
        // the next round needs a prop that can still move.
        EXPECT_EQ(shutter.isDone, PhysicsMorph::Phase::intact);
    }
}

TEST(TreeFalling, FallsOnlyOnceAllThreeHeroesStandOnItsRootTogether) {
    // Big and Slim stand on the root (x 250 to 400) from the start; Mini, far off to the left, is not of their group.
    TestGame game({.level = R"(<turf x="0" y="400" scaleX="7"/> <tree_falling_e x="400" y="400"/>
                               <kibboBig x="300" y="379"/> <vividIlim x="340" y="385"/> <kibboMini x="40" y="387"/>)"});
    auto& tree = game.get<TreeFalling>("tree_falling_e");
    // Two heroes can easily have three contacts between them, so a tree that counted contacts
    // instead of heroes would fall during this wait.
    game.play("until idle \n wait 2");
    EXPECT_EQ(tree.isDone, PhysicsMorph::Phase::intact) << "two heroes on the root, with several contacts each";

    // Mini walks up to the others: the third hero on the root topples the tree, once.
    game.play("click kibboMini \n click 250 380 \n until tree_falling_e.frame = 2 within 6 \n wait 2");
    EXPECT_EQ(tree.isDone, PhysicsMorph::Phase::rebuilt);
    // All three may go on standing there for two seconds after the fall has begun, and the fall
    // must still sound just once.
    EXPECT_EQ(game.sounds().count("wood_fault_sound"), 1);
}

}  // namespace
}  // namespace kibbo
