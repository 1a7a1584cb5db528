/*
 * Checks how heroes walk, jump, fall, push and follow one another, by playing short scripts of
 * pointer orders in small levels and measuring where the heroes end up. The HeroWalking tests run
 * in both layouts and get their jump orders from jumpUp() and jumpRight(), while the other suites
 * are played once. Yard's constructor has already waited until the heroes are idle, so positions
 * read at the start of a test are resting ones. Most scripts then wait for a state or for idleness
 * before they measure, because an order only starts a movement.
 */
#include "game/heroes/yard.h"

namespace yard {
namespace {

class HeroWalking : public BothLayouts {
protected:
    // The same jump as a click on the web and as a swipe on a phone. either() reads the test
    // parameter, so this works only inside a TEST_P. Offsets count from the selected hero, and a
    // negative y is upwards.
    static std::string jumpUp() { return either("click selected +0 -90", "swipe selected +0 -70 by 0 -60"); }
    static std::string jumpRight() { return either("click selected +50 -90", "swipe selected +0 -70 by 45 -45"); }
};
INSTANTIATE_TEST_SUITE_P(, HeroWalking, testing::Bool(), layoutName);

TEST_P(HeroWalking, AJumpRises89AndASideJumpCarries107) {
    for (const std::string& tag : TAGS) {
        SCOPED_TRACE(tag);
        Yard game({.phone = phone(), .level = FLOOR + hero(tag, 100)});
        const double restY = game.first().y();
        game.play(jumpUp());
        // y grows downwards, so the top of the tracked box is the highest point of the jump. Two
        // seconds take in the whole flight.
        EXPECT_NEAR(restY - game.track(game.first(), 2).top(), 89, 1);
        game.expectAllStandAt(FLOOR_Y);
        EXPECT_NEAR(game.first().x(), 100, 0.5);

        game.play(jumpRight() + "\n until hero.state = stand");
        // 100 + 107 = 207. The tolerance also takes up the half pixel by which the hero may have
        // shifted in the first jump.
        EXPECT_NEAR(game.first().x(), 207, 3);
        game.wait(1);  // the light ones bounce, but on the spot
        EXPECT_NEAR(game.first().x(), 207, 4);
        EXPECT_EQ(game.sounds().count("kibb_jump" + std::to_string(game.first().mySoundNum)), 2);
    }
}

TEST_P(HeroWalking, AGroupWalksTogetherAndSpreadsIntoARow) {
    Yard game({.phone = phone(), .level = FLOOR + trio()});
    game.play("click 500 400 \n wait 0.5");
    const double from = game.big().x();
    game.wait(1);
    // The pace is about 103 px a second, measured after half a second so that the start of the
    // walk does not lower it.
    EXPECT_NEAR(game.big().x() - from, 103, 8);

    game.expectAllStandAt(FLOOR_Y);
    std::vector<double> row;
    for (const CharacterHero* hero : game.heroes()) row.push_back(hero->x());
    // The order in heroes() need not be the order on the ground, so the row is sorted before
    // neighbours are compared. With the click at 500, the middle hero may stand anywhere from 455
    // to 515.
    std::sort(row.begin(), row.end());
    EXPECT_NEAR(row[1], 485, 30);
    EXPECT_GE(row[1] - row[0], 20);
    EXPECT_GE(row[2] - row[1], 20);
}

TEST_P(HeroWalking, AGroupFollowsItsLeadersJumps) {
    Yard game({.phone = phone(), .level = FLOOR + trio() + R"(<ledge x="60" y="345" scaleX="1.7"/>
                                                              <ledge x="230" y="290" scaleX="2"/>)"});
    // The order goes to the selected hero, but all three must arrive. The ledges lie 420 - 345 =
    // 75 and 345 - 290 = 55 above the ground before them, both within the 89 that a jump rises.
    game.play(jumpUp());
    game.expectAllStandAt(345);
    game.play("click 200 330 \n until idle \n" + jumpRight());
    game.expectAllStandAt(290);
}

TEST_P(HeroWalking, NobodyCreepsOrJittersOnASlope) {
    for (const int degrees : {0, 10, 25, 40}) {
        for (const std::string& tag : TAGS) {
            SCOPED_TRACE(tag + " at " + std::to_string(degrees));
            Yard game({.phone = phone(),
                       .level = "<aBlock x='325' y='350' scaleX='8' scaleY='.3' rotation='" + std::to_string(-degrees) +
                                "'/>" + hero(tag, 325, 315)});
            for (const std::string& order : {jumpUp(), std::string("click selected -90 +30"), jumpRight()}) {
                game.play(order + "\n until idle \n wait 0.5");
                const engine::Rect wander = game.track(game.first(), 2);
                // No tolerance here: for two seconds the hero's origin may not move at all, so the
                // box has to stay a single point. The half second after idle comes before the
                // measuring.
                EXPECT_EQ(wander.width + wander.height, 0) << order;
                EXPECT_EQ(game.first().state(), "stand");
            }
        }
    }
}

TEST_P(HeroWalking, SeamsAreNotFelt) {
    std::string blocks;
    // Thirteen blocks, each 50 wide, with centres from 25 to 625, so the seams lie at 50, 100, 150
    // and so on. Their tops are at 470 - 50 = 420, the usual floor height, and the hero at 99
    // starts almost on the seam at 100.
    for (int x = 25; x < 650; x += 50) blocks += "<aBlock x='" + std::to_string(x) + "' y='470' scaleX='.5'/>";
    for (const std::string& tag : TAGS) {
        SCOPED_TRACE(tag);
        Yard game({.phone = phone(), .level = blocks + hero(tag, 99)});
        // It takes off from a seam, and stops on every part of a block in turn.
        game.play(jumpRight() + "\n until idle");
        EXPECT_NEAR(game.first().x(), 206, 4);
        for (int target = 290; target <= 310; ++target) {
            // Odd targets are used as they are and even ones are moved on by 150, so the clicks go
            // to 440, 291, 442, 293 and so on. Each walk thus crosses several seams, and the stops
            // creep over the places around the seams at 300 and 450.
            game.play("click " + std::to_string(target % 2 ? target : target + 150) + " 400");
            for (int frame = 0; frame < 60; ++frame) {
                game.frames(1);
                // Checked in every frame, because a hero who loses the ground for one frame at a
                // seam would still arrive at the right place.
                ASSERT_EQ(game.first().FramesFalling(), 0) << target;
            }
            ASSERT_NEAR(game.first().x(), target % 2 ? target : target + 150, 5);
        }
        EXPECT_EQ(game.sounds().count("kibb_fall" + std::to_string(game.first().mySoundNum)), 1);
    }
}

TEST_P(HeroWalking, HeroesHopOntoABlockButStopAtOneThatForbidsIt) {
    Yard game({.phone = phone(), .level = FLOOR + trio() + R"(<aBlock x="450" y="410" scaleX="3"/>
                                                              <aBlock x="560" y="330" scaleX=".4" tryJump="0"/>)"});
    game.play("click 400 400");
    // The wide block reaches from 300 to 600 and its top is at 410 - 50 = 360, so the heroes have
    // hopped up 60 px without a jump order.
    game.expectAllStandAt(360);
    game.play("click 600 345");
    game.expectAllStandAt(360);
    // 540 is the left edge of the second block, 560 - 20. Its top is at 280, only 80 above the
    // heroes and within a jump's rise, so height alone would not stop them: tryJump="0" does.
    for (const CharacterHero* hero : game.heroes()) EXPECT_LT(hero->x(), 540);
}

// Big's wheel, 40 across, comes to rest on both edges of a gap 32 to 38 wide, each too steep to stand on by itself.
// Beyond the gap a crate stands against a wall. Walking there, Slim drops to the bottom and pushes at it, which keeps
// everything awake. Big is held up all the same, and takes orders. That walk is the web's: in the first part nobody
// there hops the gap unasked, while on a phone both do.
TEST_P(HeroWalking, BigWedgedInAGapStandsOnItsEdgesAndJumpsOut) {
    const auto yard = [](int gap) {
        // Shifts the crate and the wall along with the gap. The left block ends at 300 and the
        // crate is 65 wide, so its left edge is at 299.5 + gap, for example 333.5 for a gap of 34.
        // Both tops are at 400, and the bottom of the gap is at 465.
        const auto at = [gap](int x) { return "x='" + std::to_string(x + gap) + "'"; };
        return std::string(R"(<aBlock x="150" y="432.5" scaleX="3" scaleY=".65"/>
                              <aBlock x="325" y="485" scaleX="7" scaleY=".4"/>)") +
               "<aBlock " + at(332) + " y='432.5' scaleX='.65' scaleY='.65' myDensity='1'/>" +  // the crate
               "<aNotThrough " + at(416) + " y='350' scaleY='2.6'/>";
    };
    const struct {
        const char* way;
        int gap;
        std::string heroes;
        std::string order;
        bool onPhone = true;
    } cases[] = {
        {"dropped in", 32, hero("kibboBig", 316, 330), ""},
        {"jumping in", 34, hero("kibboBig", 210, 400), jumpRight()},
        {"walking in", 38, hero("kibboBig", 180, 400) + hero("vividIlim", 260, 400), "click 400 380", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.way);
        if (phone() && !each.onPhone) continue;
        Yard game({.part = 1, .phone = phone(), .level = yard(each.gap) + each.heroes});
        game.play(each.order + "\n wait 3");
        CharacterHero& big = game.big();
        EXPECT_GT(big.x(), 300);
        EXPECT_LT(big.x(), 300 + each.gap);
        // feet() is y plus the radius, so this asks that the wheel's centre is still above the
        // edges at 400. Had he sunk to the bottom, his feet would be near 465.
        EXPECT_LT(feet(big), 400 + big.radius) << "held up";
        EXPECT_EQ(big.state(), "stand");
        EXPECT_EQ(big.FramesFalling(), 0);

        game.play("click kibboBig \n" + jumpRight() + "\n wait 2");
        EXPECT_NEAR(feet(big), 400, 5) << "out onto the crate, where he may stop at the top of a bounce";
        EXPECT_GT(big.x(), 300 + each.gap + 15);
    }
}

// A round stone beside the hanging basket's wall: the stone's flank is too steep to stand on and the wall is upright,
// so together they push him sideways more than up, yet they wedge his wheel fast. He stands there and jumps out.
TEST_P(HeroWalking, BigWedgedBetweenASteepFlankAndAWallStandsAndJumpsOut) {
    Yard game({.part = 1,
               .phone = phone(),
               .level = R"(<aNotThrough x="122" y="480" scaleX="2.44"/> <b6_basket x="320" y="376" scaleX="1.28"/>
                           <b6_stone1 x="195" y="416" myDensity="700"/>)" +
                        hero("kibboBig", 227, 300)});
    CharacterHero& big = game.big();
    game.wait(3);
    // These two are assertions because the rest means nothing unless he is really lodged between
    // the stone and the wall.
    ASSERT_NEAR(big.x(), 227, 6) << "in the gap";
    ASSERT_GT(feet(big), 400);
    EXPECT_EQ(big.state(), "stand");
    EXPECT_EQ(big.FramesFalling(), 0);

    game.play("click kibboBig \n" + either("click selected -50 -90", "swipe selected +0 -70 by -45 -45") +
              "\n wait 2 \n until kibboBig.state = stand within 3");
    EXPECT_LT(big.x(), 180) << "out over the stone";
}

TEST(HeroWalls, OneWhoIsSpacedWalksAsOnAnyOrderAndHopsOntoABlockInHisWay) {
    // Too close together, the two make a row at 241 and 271; the block begins at 280.
    Yard game({.level = FLOOR + hero("kibboBig", 250) + hero("vividIlim", 262) + R"(<aBlock x="330" y="410"/>)"});
    // No order is played: the spacing and the hop both happen while Yard's constructor waits for
    // idleness. 410 - 50 = 360 is the top of the block.
    EXPECT_NEAR(feet(game.slim()), 360, 1);
}

TEST(HeroWalls, InTheFirstPartNobodyJumpsUnasked) {
    Yard game({.part = 1,
               .level = FLOOR + hero("kibboBig", 100) + R"(<jumpPoint x="200" y="400"/> <aBlock x="350" y="440"/>)"});
    game.play("click 450 400");
    // Neither the jumpPoint on the way nor the block may make him leave the ground. The block's
    // edge is at 350 - 50 = 300, so with a radius of about 20 he stops at 280.
    EXPECT_LT(game.track(game.big(), 4).height, 3);
    EXPECT_NEAR(game.big().x(), 280, 4);
}

TEST(HeroFalling, AFallFromTheTopEndsOnAThinLedge) {
    Yard game({.level = R"(<ledge x="0" y="40" scaleX="2.2"/> <aBlock x="400" y="482" scaleX="5" scaleY=".04"/>)" +
                        trio(100, 40)});
    game.play("click 420 60 \n until kibboBig.state = fly");
    EXPECT_EQ(game.big()._frame, "fall");
    // The block is only 4 px thick, with its top at 482 - 2 = 480. After a fall of 440 px the
    // heroes are fast, and must still be caught by it.
    game.expectAllStandAt(480);
}

TEST(HeroFalling, AHeroWhoStopsJustOverAnEdgeHopsBack) {
    Yard game({.level = FLOOR + R"(<aBlock x="200" y="300" scaleX="2" scaleY=".2"/>)" + hero("vividIlim", 200, 290)});
    // The block ends at 200 + 100 = 300, so the click asks for a place 8 px out in the air.
    // Waiting for "fly" makes sure that he did leave the edge before he is found standing on it
    // again.
    game.play("click 308 280 \n until hero.state = fly");
    game.expectAllStandAt(290);
}

TEST(HeroPushing, TheLeaderPushesUntilPressedAndOnlyBigHelps) {
    Yard game({.level = FLOOR + trio() + R"(<aBlock x="260" y="394" scaleX=".5" scaleY=".5" myDensity="1"/>)"});
    game.play("move kibboMini \n click 500 400 \n until kibboBig.state = push");
    // Big's state is what the script waited for, so at this moment the leader and his helper push
    // together while Slim, who walks with them, does not.
    EXPECT_TRUE(game.mini().isPushing());
    EXPECT_FALSE(game.slim().isPushing());
    game.play("until aBlock.x > 320 within 4");
    EXPECT_GT(game.sounds().count("wood_rustling_loop"), 0);
    game.play("click kibboMini \n expect kibboMini.state = stand");
}

TEST(HeroPushing, EachHeroHasItsLimit) {
    // The crate weighs 195.
    for (const auto& [tag, state] : {std::pair{"kibboBig", "push"}, {"vividIlim", "push"}, {"kibboMini", "fly"}}) {
        Yard game({.level = FLOOR + hero(tag, 100) +
                            R"(<aBlock x="200" y="394" scaleX=".5" scaleY=".5" myDensity="4000"/>)"});
        // Stops at the first state that is not walking, which is what the hero does on meeting the
        // crate: Mini leaves the ground where the other two push.
        game.play("click 400 400 \n until hero.state != go");
        EXPECT_EQ(game.first().state(), state) << tag;
    }
}

TEST(HeroPointer, TheHintTellsWhatAClickDoes) {
    const struct {
        const char* offset;
        const char* hint;
        const char* state;
    } cases[] = {
        {"+25 -60", "up", "fly"}, {"+40 -60", "right", "fly"}, {"-79 -109", "left", "fly"},
        {"+81 -60", "go", "go"},  {"+50 -34", "go", "go"},     {"+50 -111", "", "go"},
        {"-50 +140", "", "go"},   {"+50 +160", "", "stand"},   {"+0 -20", "onKibbo", "stand"},
    };
    for (const auto& each : cases) {
        Yard game({.level = R"(<ledge x="200" y="250" scaleX="3"/>)" + hero("kibboBig", 325, 250)});
        game.play(std::string("move hero ") + each.offset + "\n wait 0.1");
        EXPECT_EQ(game.big().mouseHint(), each.hint) << each.offset;
        game.play("press");
        EXPECT_EQ(game.big().state(), each.state) << each.offset;
    }
}

TEST(HeroPointer, AHintGoesWithThePointerThatLeavesTheWindowAndComesBackWithIt) {
    Yard game({.level = FLOOR + hero("kibboBig", 325)});
    game.play("click hero \n move hero +90 -20 \n wait 0.1");
    // Without a hint on show first, finding it hidden after the pointer has left would prove
    // nothing.
    ASSERT_EQ(game.big().mouseHint(), "go");
    game.runtime().stage().pointerLeave();
    game.wait(0.1);
    EXPECT_FALSE(game.level().mouseHelper_mc->visible) << "stuck at the edge where the pointer went out";
    game.play("move hero +90 -20 \n wait 0.1");
    EXPECT_TRUE(game.level().mouseHelper_mc->visible);
}
TEST(HeroPointer, OnAnUpsideDownFieldTheHeroWalksToWhereThePointerIs) {
    Yard game({.level = R"(<world backFrame="39" gravity="-1" showEffect="0">)" + FLOOR + hero("kibboBig", 325) +
                        "</world>"});
    game.play("click hero");
    game.runtime().stage().pointerDown({100, 100});
    game.wait(3);
    // The press is given in stage coordinates, and the field is turned over: 100 lies 225 to the
    // left of the hero at 325, so he walks 225 to the right, to 550.
    EXPECT_NEAR(game.big().x(), 550, 5);
}

TEST(HeroTouch, OnlyASwipeSlantedMoreThan30DegreesJumpsAhead) {
    // The slant is measured from straight up; a steeper swipe jumps on the spot, a flatter one walks.
    const struct {
        int dx, dy;
        double carried;  // px, where the hero comes to rest
        bool rises;
    } cases[] = {
        {0, -40, 0, true},     {40, -70, 0, true},     {30, -100, 0, true}, {60, -60, 107, true},
        {100, -60, 107, true}, {-60, -60, -107, true}, {50, 10, 50, false}, {-50, -10, -50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + " " + std::to_string(c.dy));
        Yard game({.phone = true, .level = FLOOR + hero("vividIlim", 300)});
        const double restY = game.first().y();
        game.play("swipe vividIlim +0 -30 by " + std::to_string(c.dx) + " " + std::to_string(c.dy));
        const engine::Rect flight = game.track(game.first(), 3);
        EXPECT_EQ(restY - flight.top() > 80, c.rises);
        EXPECT_NEAR(game.first().x(), 300 + c.carried, 8);
    }
}

TEST(HeroGroups, HeroesOnOtherGroundsStayUnlessTheyAreNear) {
    Yard game(
        {.level =
             R"(<turf x="0" y="420" scaleX="2"/> <turf x="200" y="420" scaleX="2"/> <ledge x="0" y="200" scaleX="3"/>)" +
             hero("kibboBig", 150) + hero("vividIlim", 240) + hero("kibboMini", 150, 200)});
    game.play("click kibboBig \n click 50 400 \n until idle");
    // Slim stands on the other turf but only 90 px from Big, so he comes along. Mini, on the ledge
    // 220 px higher, stays.
    EXPECT_LT(game.slim().x(), 130);
    EXPECT_NEAR(game.mini().x(), 150, 1);

    game.big().setOneSelected(true);
    const double slimX = game.slim().x();
    game.play("click 350 400 \n until idle");
    EXPECT_NEAR(game.big().x(), 350, 5);
    // After setOneSelected only Big obeys. Slim is compared exactly, since he must not take a
    // single step.
    EXPECT_EQ(game.slim().x(), slimX);
}

TEST(HeroGroups, OneWhomTheLevelKeepsAloneIsLeftWhereHeIsTillHeIsLetBack) {
    Yard game({.level = FLOOR + trio()});
    game.mini().alone = true;
    game.play("click kibboBig \n click 400 400 \n until idle");
    EXPECT_NEAR(game.mini().x(), 180, 1);
    EXPECT_GT(game.slim().x(), 340);
    EXPECT_FALSE(game.mini().myDynamicGroup);

    game.mini().alone = false;
    // Big is clicked again before the order, and only then is Mini expected to come along, moving
    // left from 180.
    game.play("click kibboBig \n click 100 400 \n until idle");
    EXPECT_LT(game.mini().x(), 170);
}

TEST(HeroGroups, EveryMemberFollowsAlsoOneThatTakesNoCommandOfItsOwn) {
    Yard game({.level = FLOOR + trio()});
    game.big().canMove = false;  // the farthest from the pointer, which leads the one nearest to it
    game.play("click 500 400");
    game.expectAllStandAt(FLOOR_Y);
    for (const CharacterHero* hero : game.heroes()) EXPECT_GT(hero->x(), 420) << hero->classS;
}

}  // namespace
}  // namespace yard
