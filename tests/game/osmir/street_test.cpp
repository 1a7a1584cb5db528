/*
 * Plays the street level by script and by direct calls, then checks positions, states, labels and
 * sound counts. Two shared scripts run one after the other: the first brings the heroes up to the
 * console and clicks it, the second holds the buttons that steer the magnet, so it depends on the
 * first. Tests that need a single figure build a small level of their own instead. Heights run
 * downwards: a smaller y is higher up.
 */
#include <gtest/gtest.h>

#include "game/worlds/osmir/street/kind_robot_osmir.h"
#include "game/worlds/osmir/street/robot_dog_osmir.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::TestGame;

constexpr std::string_view OPEN_THE_PANEL = R"(
    until idle
    click kibboBig
    click aLadder
    until every hero.y < 340
    until idle
    click 575 325
    until idle
    wait 0.6
    click br7_pult
)";

// A press lasts until the release, so the until between them decides how far the magnet travels.
// The script ends with the belt at stand, which the steps played after it build on.
constexpr std::string_view GRAB_THE_GARBAGE_ROBOT = R"(
    click on_off_btn
    press left_btn
    until br7_magnet_chain.x < 236
    release
    press down_btn
    until j2_conveyor.label = stand within 3
    release
)";

TEST(Street, TheDogLeavesTheBeltOnlyWhenTheMagnetStopsIt) {
    TestGame game({.entry = 12});
    auto& dog = game.get<RobotDogOsmir>("j2_robot_dog");
    // Thirty seconds in steps of a tenth, so that a short trip outside 195 to 375 is caught and
    // not just the final place.
    for (int tenth = 0; tenth < 300; ++tenth) {
        game.wait(0.1);
        ASSERT_NEAR(dog.x(), 285, 90);
    }
    game.play(OPEN_THE_PANEL);
    game.play(GRAB_THE_GARBAGE_ROBOT);
    // Taken once the belt has stopped, so the comparison at the end shows that no further clatter
    // came. The check for more than zero keeps two silent counts from passing as equal.
    const auto clatters = game.sounds().count("garbage_j");
    EXPECT_GT(clatters, 0);

    game.play("until j2_robot_dog.state = stand \n click on_off_btn \n wait 4");
    EXPECT_TRUE(game.holds("j2_conveyor.label = down"));
    EXPECT_NEAR(dog.x(), 100, 10);
    EXPECT_EQ(game.sounds().count("garbage_j"), clatters);
    EXPECT_EQ(game.sounds().count("robot_magnet_j"), 2);
}

TEST(Street, TheHintsMoveOnToTheLeverWhenTheBeltStops) {
    TestGame game({.entry = 12});
    const auto shows = [&game](const std::string& tag) { return game.get<PhysicsMovie>(tag).myMC->visible; };
    game.play("until idle \n click kibboBig \n click 130 425 \n until idle");
    game.play(OPEN_THE_PANEL);
    EXPECT_TRUE(shows("j2_tip_magnet") && !shows("j2_tip_lever"));
    game.play(GRAB_THE_GARBAGE_ROBOT);
    EXPECT_TRUE(!shows("j2_tip_magnet") && shows("j2_tip_lever"));
    game.play("click j4_lever");
    EXPECT_FALSE(shows("j2_tip_lever"));
}

TEST(Street, TheMagnetCanCarryTheWaitingDogToTheStreet) {
    TestGame game({.entry = 12});
    game.play(OPEN_THE_PANEL);
    game.play(GRAB_THE_GARBAGE_ROBOT);
    // The switch is clicked three times: to drop the first load, to take hold of the dog, and to
    // let him go past x 418. The magnet is raised before it moves left and is lowered again near x
    // 104.
    game.play(R"(
        until j2_robot_dog.state = stand
        click on_off_btn
        press up_btn
        until br7_magnet_chain.y < 60
        release
        press left_btn
        until br7_magnet_chain.x < 104
        release
        click on_off_btn
        press down_btn
        until j2_robot_dog.state = magnet within 5
        release
        press up_btn
        until j2_robot_dog.y < 55 within 5
        release
        press right_btn
        until j2_robot_dog.x > 418
        release
        click on_off_btn
        until won
    )");
    EXPECT_EQ(game.sounds().count("dog_j"), 1);
    EXPECT_EQ(game.sounds().count("robot_dog_j"), 1);
}

TEST(Street, TheMagnetsLetGoLeavesTheDogRunningOnToWhereverItRanBefore) {
    struct Case {
        double rangeX;
        bool walks;
    };
    for (const Case& with : {Case{100, true}, Case{0, false}}) {
        SCOPED_TRACE(with.rangeX);
        TestGame game({.level = R"(<aBlock x="325" y="320" scaleX="6" scaleY="0.1"/>
                                   <j2_robot_dog x="300" y="290" scaleX="-1" heKills="0" rangeX=")" +
                                std::to_string(with.rangeX) + R"("/>)"});
        auto& dog = game.get<RobotDogOsmir>("j2_robot_dog");
        game.wait(1);
        // Called directly in the magnet's place, so the level needs neither crane nor console.
        dog.contactMySwitch(true, nullptr);
        game.wait(0.5);
        const double heldAt = dog.x();
        dog.contactMySwitch(false, nullptr);
        game.wait(0.1);
        // Letting go does not show at once: a tenth of a second later the state is still magnet,
        // and half a second after that it is go.
        EXPECT_EQ(dog.state(), "magnet");

        game.wait(0.5);
        EXPECT_EQ(dog.state(), "go");
        EXPECT_EQ(dog._frame, "go");
        EXPECT_EQ(dog.phase(), RobotDogOsmir::Phase::RUN_CONVEYOR);
        // State, frame and phase are the same in both cases, so the distance has to tell them
        // apart: more than 10 from where he was held with rangeX 100, and no more than that with
        // 0.
        EXPECT_EQ(std::abs(dog.x() - heldAt) > 10, with.walks);
    }
}

TEST(Street, TheHeroesWhoStandAtTheConsoleLeaveItsBoxToThePointer) {
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone);
        TestGame game({.phone = phone,
                       .level = R"(<aBlock x="325" y="360" scaleX="8" scaleY=".12"/> <br7_pult x="300" y="354" id="2"/>
                                   <kibboBig x="300" y="334"/> <vividIlim x="280" y="341"/>)"});
        game.play("until idle \n wait 1 \n click br7_pult +0 -100 \n wait 0.5");
        EXPECT_TRUE(game.holds("mc_m_br7_pult visible or mc_j2_pult visible"));
    }
}

TEST(Street, TheLeverAloneOnlyScaresTheCleanerAway) {
    TestGame game({.entry = 12});
    game.play("until idle \n click kibboBig \n click 130 425 \n until idle \n wait 0.6 \n click j4_lever \n wait 8");
    EXPECT_TRUE(game.holds("j2_industrial_climber hidden and j2_lift.y > 430 and j2_bucket.y > 415"));
    EXPECT_EQ(game.get<PhysicsMovie>("j2_lift").myMC->currentFrame(), 2);
    EXPECT_TRUE(game.holds("j2_conveyor.label = down and j2_robot_dog.y < 250 and j2_robot_dog.x > 190"));

    // The second click brings the lift back up from below 430, and the fright is still counted
    // once for both clicks.
    game.play("click j4_lever \n until j2_lift.y < 182");
    EXPECT_EQ(game.sounds().count("cleaner_fright_j"), 1);
}

TEST(Street, TheKindRobotGreetsAHeroInHisWayAndTurnsBack) {
    TestGame game({.level = R"(<aNotThrough x="325" y="490" scaleX="8"/> <kibboBig x="330" y="420"/>
                               <j2_kind_robot x="420" y="416" rangeX="200" heKills="0"/>)"});
    game.play("until j2_kind_robot.state = hi_vividi \n wait 2.2");
    EXPECT_EQ(game.get<KindRobotOsmir>("j2_kind_robot").scaleX(), 1);
    EXPECT_EQ(game.sounds().count("robot_vividi_j"), 1);

    game.play("until j2_kind_robot.state = stand");
    // 520 is 100, half of rangeX, to the right of the start at 420.
    EXPECT_NEAR(game.get("j2_kind_robot").x(), 520, 5);
    EXPECT_EQ(game.sounds().count("robot_mind_j"), 1);
}

}  // namespace
}  // namespace kibbo
