/*
 * Plays scenes with the airport's robots, most of them on small floors built for the purpose and
 * the last in entry 13 itself. Scripts move the heroes or just let time pass; what the robots did
 * is then read from their frames, from counts of their sounds and from whether a button has
 * appeared.
 */
#include <gtest/gtest.h>

#include "game/characters/character.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::TestGame;

/// The switch, and the big robot beyond it.
constexpr std::string_view TOP_FLOOR = R"(
    <aNotThrough x="325" y="490" scaleX="8"/>
    <aSwitch x="340" y="420" scaleX="0.4" scaleY="0.4" id="1" autoOn="1" onlyOn="1"/>
    <j4_bigRobo x="430" y="410" id="1" heKills="0"/>
    <generator x="430" y="440" generates="j4_btn"/>)";

// The robot, switch and generator are the same for each caller, and what the test adds comes after
// them in the world.
std::string topFloor(std::string_view others) {
    return R"(<world backFrame="78">)" + std::string(TOP_FLOOR) + std::string(others) + "</world>";
}

TEST(Airport, AHeroOnlyAnnoysTheBigRobot) {
    TestGame game(
        {.level = topFloor(R"(<j2_kind_robot x="80" y="416" id="1" heKills="0"/> <kibboBig x="330" y="420"/>)")});
    const auto& robot = game.get<Character>("j4_bigRobo");
    game.play("until idle \n wait 2 \n click kibboBig \n click 520 425 \n wait 1");
    EXPECT_EQ(robot._frame, "angry");

    game.wait(3);
    // Only the difference counts, two beckons in the next six seconds, so it doesn't matter how
    // many came earlier.
    const auto beckons = game.sounds().count("robot_Hi_finger_j");
    game.wait(6);
    EXPECT_EQ(robot._frame, "stand");
    EXPECT_EQ(game.sounds().count("robot_Hi_finger_j"), beckons + 2);
    EXPECT_FALSE(game.holds("j4_btn exists"));
}

TEST(Airport, AHeroWhoIsBouncedBeneathTheBigRobotGetsAway) {
    TestGame game({.level = R"(<aBlock x="325" y="360" scaleX="8" scaleY=".12"/>
                               <aBlock x="395" y="264" scaleX=".74" scaleY=".12"/>
                               <j4_escalator x="287" y="313" scaleX="-1" rotation="-28" speed="-4"/>
                               <j4_bigRobo x="398" y="228" heKills="0"/> <kibboMini x="396" y="264"/>)"});
    // He starts at 264 on the upper block, so standing below 330 means that he has come down to
    // the long floor at 360.
    game.play("until hero.state = stand and hero.y > 330 within 5");
    EXPECT_GT(game.sounds().count("robot_Hi_hand_j"), 0);
}

TEST(Airport, TheKindRobotPassesAHeroAndJoinsHisFriendForOneButton) {
    TestGame game(
        {.level = topFloor(
             R"(<j2_kind_robot x="200" y="416" rangeX="300" id="1" heKills="0"/> <kibboBig x="130" y="420"/>)")});
    // The eight seconds after the first button give a second one time to turn up; the count has to
    // stay at 1.
    game.play("until j4_btn exists \n wait 8");
    EXPECT_TRUE(game.holds("j4_btn.count = 1 and j2_kind_robot hidden"));
    EXPECT_EQ(game.sounds().count("robots_talk_j"), 1);
    EXPECT_EQ(game.sounds().count("robot_vividi_j"), 0);
    EXPECT_EQ(game.sounds().count("robot_mind_j"), 0);
}

TEST(Airport, TheHeroesWhoStandAtTheLiftsButtonLeaveItsCapToThePointer) {
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone);
        TestGame game({.phone = phone,
                       .level = R"(<aBlock x="325" y="360" scaleX="8" scaleY=".12"/> <j4_btn x="300" y="354" id="2"/>
                                   <kibboBig x="300" y="334"/> <vividIlim x="280" y="341"/>)"});
        // The click lands 96 px above the button's own point, at 300, 258, with Big straight below
        // it.
        game.play("until idle \n wait 1 \n click j4_btn +0 -96 \n wait 0.5");
        EXPECT_TRUE(game.holds("j4_btn.label = on"));
    }
}

TEST(Airport, OnePullLeavesTheKindRobotOnTheMiddleFloor) {
    TestGame game({.entry = 13});
    game.wait(14);
    EXPECT_EQ(game.sounds().count("commercial_j"), 3);
    // Every escalator gets the signal once, directly, which stands for the pull.
    for (engine::DisplayObject* escalator : game.find("j4_escalator"))
        dynamic_cast<PhysicsMovie&>(*escalator).contactMySwitch(true, nullptr);
    // Long enough for the robot to go astray, if one signal could carry him past the middle floor
    // at 330.
    game.wait(90);
    EXPECT_NEAR(game.get("j2_kind_robot").y(), 330, 15);
    EXPECT_FALSE(game.holds("j4_btn exists"));
}

}  // namespace
}  // namespace kibbo
