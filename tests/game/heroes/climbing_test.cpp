/*
 * Checks how heroes take, climb and leave ladders, canes and ropes, alone and as a group, and how
 * jump points steer walkers. Scripts give the order through the pointer, then wait for a state or
 * for everyone to stand, and the final heights and positions tell which way was taken. The tests
 * of ladders and cables on their own call the mechanism directly and compare its measured points.
 * Expected numbers follow from the attributes in the markup, so a change of position or scale
 * there needs new numbers below.
 */
#include <cmath>

#include "game/heroes/yard.h"
#include "game/mechanisms/climbing/cable.h"
#include "game/mechanisms/climbing/ladder.h"

namespace yard {
namespace {

const std::string LOFT = R"(<ledge x="180" y="235" scaleX="3"/>)";

class HeroClimbing : public BothLayouts {};
INSTANTIATE_TEST_SUITE_P(, HeroClimbing, testing::Bool(), layoutName);

TEST_P(HeroClimbing, AGroupClimbsUpAndDownInTurn) {
    for (const std::string tag : {"ladder", "bamboo"}) {
        SCOPED_TRACE(tag);
        Yard game({.phone = phone(), .level = FLOOR + LOFT + "<" + tag + " x='330' y='220'/>" + trio()});
        // Waits for the moment when all three are on it at once; the two checks after it show the
        // order, Mini highest and Big lowest, more than 60 px apart.
        game.play("click " + tag + "\n until every hero.state = climb");
        EXPECT_GT(game.slim().y() - game.mini().y(), 60);
        EXPECT_GT(game.big().y() - game.slim().y(), 60);
        // On the ladder Big climbs in its axis at 330, on the cane 20 px to the left of it, each
        // with its own animation.
        EXPECT_NEAR(game.big().x(), tag == "ladder" ? 330 : 310, 0.1);
        EXPECT_EQ(game.big()._frame, tag == "ladder" ? "climbHisBack" : "climb");
        game.expectAllStandAt(235);

        // Presses the middle of the climb from above, which sends the group down again.
        game.play("click 330 330");
        game.expectAllStandAt(FLOOR_Y);
    }
}

TEST_P(HeroClimbing, ACableCarriesTheGroupOverAGap) {
    Yard game({.phone = phone(),
               .level = R"(<turf x="-50" y="420" scaleX="2.9"/> <turf x="400" y="420" scaleX="3"/>
                                             <m_aCable x="190" y="325" scaleX="1.4"/>)" +
                        trio()});
    game.play(either("click selected +50 -90", "swipe kibboMini +0 -70 by 45 -45") +
              "\n until every hero.state = cable");
    // Big hangs 20 px below the rope at his own x. The height is empty outside the rope's ends, so
    // this may be read only while he is on it.
    EXPECT_NEAR(game.big().y(), *game.get<kibbo::Cable>("m_aCable").getCurHeight(game.big().x()) + 20, 0.2);
    game.expectAllStandAt(FLOOR_Y);
    // The right bank begins at x 400, so nobody has fallen short or turned back.
    for (const CharacterHero* hero : game.heroes()) EXPECT_GT(hero->x(), 400);
}

TEST_P(HeroClimbing, NobodyOnACableTurnsRoundWhenTheLeaderTakesItLast) {
    // The group walks left from the right bank and leaps for the rope at its edge; the leader, Mini, walks last, and
    // by the time he takes the rope the others are past its middle.
    Yard game({.phone = phone(),
               .level = R"(<turf x="-50" y="420" scaleX="3.2"/> <turf x="360" y="420" scaleX="3"/>
                           <m_aCable x="220" y="325" scaleX="1"/> <jumpPoint x="370" y="400" scaleX="-1"/>)" +
                        trio(440)});
    const std::string press = either("click", "tap");
    game.play(press + " kibboMini \n wait 0.1 \n " + press + " 60 400 \n until kibboMini.state = cable");
    // At scale 1 this rope is 200 px long, from x 220 to 420, which puts its middle at 320.
    EXPECT_LT(game.big().x(), 320) << "the first across is past the middle of the rope";
    game.expectAllStandAt(FLOOR_Y);
    for (const CharacterHero* hero : game.heroes()) EXPECT_LT(hero->x(), 300) << hero->classS << " is on the left bank";
}

TEST_P(HeroClimbing, AClickOnACableIsAClickOnTheLevelBehindIt) {
    // The rope runs from x 135 to 485 at the height of Big's head, where he can take it only in flight.
    Yard game(
        {.phone = phone(), .level = FLOOR + hero("kibboBig", 200) + R"(<m_aCable x="135" y="360" scaleX="1.75"/>)"});
    const auto& cable = game.get<kibbo::Cable>("m_aCable");
    // The height is asked of the rope itself, so the press lands exactly on it.
    const std::string onTheRope = "300 " + std::to_string(*cable.getCurHeight(300));
    if (!phone()) {
        // The hint still points along it, towards its middle.
        game.play("move " + onTheRope + " \n wait 0.1");
        EXPECT_EQ(game.level().objectUnderMouse, &cable);
        EXPECT_EQ(game.big().mouseHint(), "ladder");
        // The middle of the rope, x 310, is to the right of Big at 200, and 90 degrees points
        // there.
        EXPECT_EQ(game.level().mouseHelper_mc->rotation(), 90);
        game.play("move 300 300 \n wait 0.1");
        EXPECT_EQ(game.level().objectUnderMouse, nullptr);
    }
    game.play("click " + onTheRope);
    const engine::Rect way = game.track(game.big(), 4);
    // Hanging at this height would have lifted him well above 390.
    EXPECT_GT(way.top(), 390) << "he never hung from it";
    EXPECT_NEAR(game.big().x(), 300, 10) << "he walked to where the click was";
    game.expectAllStandAt(FLOOR_Y);
}

TEST(Ladder, ASwipeAlongItClimbsIt) {
    Yard game({.phone = true, .level = FLOOR + LOFT + R"(<ladder x="330" y="220"/>)" + hero("kibboBig", 250)});
    // The swipe starts below the ladder's foot and runs up along its axis; the loft at 235 shows
    // that he climbed all the way.
    game.play("swipe 330 450 by 0 -80");
    game.expectAllStandAt(235);
}

TEST(Ladder, OutOfReachItTakesAJumpAndAutoUp) {
    // A negative autoUp only bars taking the cane again: its call does not force a hero in flight.
    for (const int autoUp : {0, 1, -1}) {
        Yard game({.level = FLOOR + LOFT + hero("kibboBig", 330) + "<aBamboo x='340' y='220' scaleY='1.2' autoUp='" +
                            std::to_string(autoUp) + "'/>"});
        // From the floor the cane cannot be reached, so the press on it leaves the hero standing
        // there.
        game.play("click 340 240");
        game.expectAllStandAt(FLOOR_Y);
        // The jump passes the cane. Only autoUp 1 makes him take it by himself and climb to the
        // loft; with 0 and -1 he lands again.
        game.play("click hero -20 -90");
        game.expectAllStandAt(autoUp > 0 ? 235 : FLOOR_Y);
    }
}

TEST(Ladder, ASwitchSlidesItOnceToJustBeyondItsDistance) {
    Yard game({.level = FLOOR + hero("kibboBig", 100) + R"(<ladder x="330" y="50" dy="110"/>)"});
    auto& ladder = game.get<kibbo::Ladder>("ladder");
    // Switching off at first does nothing. Switching on slides the ladder from 50 past 50 + 110 =
    // 160 and it rests at 171; after that neither off nor on moves it again.
    for (const auto& [on, y] : {std::pair{false, 50}, {true, 171}, {false, 171}, {true, 171}}) {
        ladder.contactMySwitch(on, nullptr);
        game.wait(1);
        EXPECT_EQ(ladder.y(), y);
    }
    // The middle is 100 px below the top of a ladder at scale 1: 171 + 100 = 271.
    EXPECT_NEAR(ladder.centerY, 271, 0.01);
    EXPECT_EQ(ladder.upY, 171);
}

TEST(Ladder, WithoutADistanceASwitchOnlyMeasuresItsMiddleAgain) {
    Yard game({.level = FLOOR + hero("kibboBig", 100) + R"(<ladder x="330" y="50"/>)"});
    auto& ladder = game.get<kibbo::Ladder>("ladder");
    const double upY = ladder.upY, downY = ladder.downY;
    // Stretching alone leaves the measured middle at 50 + 100 = 150. Only the switch measures it
    // again, as 50 + 200 = 250, while the upper and lower ends keep their old values.
    ladder.setScaleY(2);
    game.wait(1);
    EXPECT_NEAR(ladder.centerY, 150, 0.01);
    ladder.contactMySwitch(true, nullptr);
    game.wait(1);
    EXPECT_EQ(ladder.y(), 50);
    EXPECT_NEAR(ladder.centerY, 250, 0.01);
    EXPECT_EQ(ladder.upY, upY);
    EXPECT_EQ(ladder.downY, downY);
}

TEST(Cable, AFollowerWhoIsNotYetUnderALowOneStillComesAlong) {
    Yard game({.level = FLOOR + trio() + R"(<aCable x="135" y="360" scaleX="3.5"/>)"});
    // The order goes to Mini, who leads; that every hero passes x 400 shows the followers were not
    // left behind under the low rope.
    game.play("click kibboMini +50 -90 \n until idle \n expect every hero.x > 400");
}

TEST(HeroAiming, NeitherALadderNorACableSwallowsThePressThatThrowsMini) {
    for (const std::string climbable :
         {R"(<ladder x="330" y="220"/>)", R"(<m_aCable x="100" y="250" scaleX="1.75"/>)"}) {
        SCOPED_TRACE(climbable);
        Yard game({.level = FLOOR + hero("vividIlim", 200) + hero("kibboMini", 240) + climbable});
        // Cuts the tag out of the markup: in "<ladder x=..." the space is at 7, so six characters
        // from position 1 give "ladder".
        const std::string tag = climbable.substr(1, climbable.find(' ') - 1);
        game.play("click kibboMini \n wait 0.1 \n click kibboMini +0 -35 \n wait 0.3");
        ASSERT_EQ(game.slim().state(), "throw_mini");
        // While Slim aims, a press on the ladder or rope has to go to the throw.
        game.play("click " + tag + " \n wait 0.1");
        EXPECT_EQ(game.mini()._frame, "fly_mini");
        EXPECT_FALSE(game.level().mouseBusy);
        // A rope takes no presses of its own, so only the ladder has something left to check.
        if (tag != "ladder") continue;

        // Afterwards the ladder takes presses again.
        game.play("until idle \n click ladder \n until kibboMini.state = climb within 5");
    }
}

TEST(Cable, ItsHeightFollowsItsPointsHoweverItIsTurned) {
    for (const std::string gravity : {"1", "-1"}) {
        Yard game({.level = "<world backFrame='39' gravity='" + gravity + "'>" + FLOOR + hero("kibboBig", 100) +
                            R"(<aCable x="400" y="200" rotation="-135" scaleX="1.41421356"/></world>)"});
        // At scale 1 this cable is 100 px long, so it now runs from (400, 200) up and left to
        // (300, 100). At x 325 its height is 100 + 25 = 125, its middle is at x 350, and just
        // beyond either end there is no height. Gravity must not change any of this.
        const auto& cable = game.get<kibbo::Cable>("aCable");
        EXPECT_NEAR(cable.getCurHeight(325).value(), 125, 0.01);
        EXPECT_NEAR(cable.centerX(), 350, 0.01);
        EXPECT_FALSE(cable.getCurHeight(299));
        EXPECT_FALSE(cable.getCurHeight(401));
    }
}

TEST(HeroPointer, TheLadderHintPointsTheWayOfTheClimb) {
    // From the floor the hint points up, 0 degrees; from the loft at 235 it points down, 180.
    for (const auto& [groundY, degrees] : {std::pair{FLOOR_Y, 0.}, {235., 180.}}) {
        Yard game({.level = FLOOR + LOFT + R"(<ladder x="330" y="220"/>)" + hero("kibboBig", 250, groundY)});
        game.play("move ladder \n wait 0.1");
        EXPECT_EQ(game.big().mouseHint(), "ladder") << groundY;
        // The remainder compares angles modulo a full turn, so 180 and -180 count as equal.
        EXPECT_NEAR(std::remainder(game.level().mouseHelper_mc->rotation() - degrees, 360), 0, 0.01) << groundY;
    }
}

TEST(JumpPoint, ItFiresForThoseWhoWalkItsWay) {
    const struct {
        const char* attributes;
        double rise;
        double endX;
    } cases[] = {{"", 89, 300}, {"scaleX='-1'", 0, 400}, {"scaleX='-1' isUp='1'", 89, 192}, {"scaleY='-1'", 0, 400}};
    // He walks right from 100 over the point at 200. Facing his way, it makes him leap 89 px high
    // and end at 300 instead of 400. Mirrored in x it lets him pass, unless isUp is set, when he
    // jumps and stays near the point. Turned over in y it does not make him jump either.
    for (const auto& each : cases) {
        Yard game({.level = FLOOR + hero("kibboBig", 100) + "<jumpPoint x='200' y='400' " + each.attributes + "/>"});
        game.play("click 400 400");
        EXPECT_NEAR(game.track(game.big(), 4).height, each.rise, 1.5) << each.attributes;
        EXPECT_NEAR(game.big().x(), each.endX, 5) << each.attributes;
    }
}

TEST(JumpPoint, ItKeepsAnIdleRowAwayFromAnEdge) {
    Yard game({.level = R"(<turf x="0" y="420" scaleX="3"/> <jumpPoint x="310" y="400" scaleX="2" scaleY="-1"/>)" +
                        hero("kibboBig", 280) + hero("vividIlim", 282) + hero("kibboMini", 284)});
    // No order is given: the heroes start 2 px apart near the edge and spread by themselves to 30
    // px apart, away from it.
    game.expectAllStandAt(FLOOR_Y);
    EXPECT_NEAR(game.big().x(), 230, 5);
    EXPECT_NEAR(game.slim().x(), 260, 5);
    EXPECT_NEAR(game.mini().x(), 290, 5);
}

}  // namespace
}  // namespace yard
