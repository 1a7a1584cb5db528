/*
 * Checks on flat ground how the non-hero characters patrol, die, deal with a hero, shoot and start
 * a generator. Most tests are tables of cases, each played in a new TestGame. Where a missile is
 * needed, it is added to the running level through WorkZone::iAm, so the game has to exist first.
 * Whether a character has died is found out by trying to give it another state.
 */
#include "game/characters/character_other.h"

#include <gtest/gtest.h>

#include "game/characters/heroes/character_hero.h"
#include "game/level/work_zone.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::TestGame;

// The top of this ground is at y 400, and the heights of the characters below are chosen to stand
// on it.
const std::string GROUND = R"(<aNotThrough x="325" y="450" scaleX="9"/>)";

// In part 4 a rangeX of 200 is laid around the start, 100 px to either side of 300; in part 1 it
// ends at the start and runs from 100 to 300. A wall cuts the range short, here at 348.
TEST(CharacterOther, PatrolsAsItsPartHasItAndTurnsAtAWall) {
    struct Case {
        int part;
        std::string wall;
        double left;
        double right;
    };
    for (const Case& c : {Case{4, "", 200, 400}, {1, "", 100, 300}, {4, "<aNotThrough x='420' y='350'/>", 200, 348}}) {
        TestGame game(
            {.part = c.part, .develop = true, .level = GROUND + c.wall + "<pirat1 x='300' y='378' rangeX='200'/>"});
        const DisplayObject& walker = game.get("pirat1");
        game.wait(4);
        double left = walker.x();
        double right = left;
        // Going frame by frame catches the turning points, which longer waits could skip. The 200
        // frames must be enough for the walker to reach both ends.
        for (int frame = 0; frame < 200; ++frame) {
            game.frames(1);
            left = std::min(left, walker.x());
            right = std::max(right, walker.x());
        }
        EXPECT_NEAR(left, c.left, 15);
        EXPECT_NEAR(right, c.right, 15);
    }
}

TEST(CharacterOther, DiesOfAFastBoxOrOfWhatItsAttributeNames) {
    struct Case {
        std::string attributes;
        std::string tag;
        double drop;  // pixels; 6.4 give 2 m/s
        bool dies;
    };
    // By the scale of 6.4 px for 2 m/s, a drop of 12 px gives about 2.7 m/s and one of 2 px about
    // 1.1 m/s, so only the first box is fast enough. A name in dieFrom kills at the slow speed
    // too, and it matches a part of the tag: 'one' is found in "stone". The value '0' names
    // nothing, though "stone10" contains it.
    for (const Case& c : {Case{"", "box", 12, true},
                          {"", "box", 2, false},
                          {"killing='0'", "box", 12, false},
                          {"", "stone", 12, false},
                          {"dieFrom='0'", "stone10", 12, false},
                          {"dieFrom='one'", "stone", 2, true}}) {
        SCOPED_TRACE(c.attributes + " " + c.tag);
        TestGame game({.level = GROUND + "<pirat1 x='300' y='378' " + c.attributes + "/>"});
        game.wait(1);
        auto& target = game.get<CharacterOther>("pirat1");
        // The head is taken to be 36 px above the character's position. The further 10 px make
        // room for the missile's lower half, so that drop is the distance it really falls.
        const double top = target.y() - 36;
        PhysicsMovie* missile = WorkZone::iAm->addPhysMovie({"aBlock",
                                                             {{"x", "300"},
                                                              {"y", std::to_string(top - 10 - c.drop)},
                                                              {"scaleX", "0.2"},
                                                              {"scaleY", "0.2"},
                                                              {"myDensity", "1"}}});
        // The tag and the flag are set before createMyObject, so that the body is made with them
        // in place.
        missile->classS = c.tag;
        missile->jumpingThrough = false;  // or the upper box would let it pass
        missile->createMyObject();
        game.wait(0.5);
        // A dead character refuses a new state, while a living one takes it. This tells the two
        // apart whatever state the hit left behind.
        target.setState("catch");
        EXPECT_EQ(target.state(), c.dies ? "killed" : "catch");
    }
}

// A pebble lets a rising hero through, and so passes the upper body of a character, but for one that dies of it: that
// strikes its head as it is drawn, not only its feet. Here it flies level at the head, over the wheel.
TEST(CharacterOther, WhatItDiesOfStrikesItsHeadTooWhereOtherThingsPass) {
    struct Case {
        std::string attributes;
        bool dies;
    };
    // The last case shows that killing='0' wins over dieFrom: the pebble named there goes through
    // the head as if nothing were named.
    for (const Case& c : {Case{"dieFrom='one'", true}, {"", false}, {"killing='0' dieFrom='one'", false}}) {
        SCOPED_TRACE(c.attributes);
        TestGame game({.level = GROUND + "<pirat1 x='300' y='378' " + c.attributes + "/>"});
        game.wait(1);
        auto& target = game.get<CharacterOther>("pirat1");
        PhysicsMovie* pebble = WorkZone::iAm->addPhysMovie({"aBlock",
                                                            {{"x", "240"},
                                                             {"y", std::to_string(target.y() - 34)},
                                                             {"scaleX", "0.1"},
                                                             {"scaleY", "0.1"},
                                                             {"myDensity", "1"}}});
        pebble->classS = "stone";
        pebble->createMyObject();
        // The velocity belongs to the body, so it can be set only after createMyObject. The pebble
        // starts 60 px to the left of the target and flies right.
        pebble->aBody->setLinearVelocity({12, 0});
        game.wait(0.5);
        target.setState("catch");
        EXPECT_EQ(target.state(), c.dies ? "killed" : "catch");
        if (!c.dies) {
            EXPECT_GT(pebble->x(), 330) << "through the head";
        }
    }
}

TEST(CharacterOther, CatchesShoosFleesOrIgnoresAHeroWhoWalksIntoIt) {
    struct Case {
        std::string attributes;
        bool collideChars;
        std::string then;
        int growls;
    };
    // The hero walks from 200 towards 460 with the character at 300 in between. He is caught,
    // thrown back to the left of 250, kills the character by touching it, or walks through. It
    // growls once in the first two cases and not at all in the others.
    for (const Case& c :
         {Case{"", true, "until lost \n expect vividIlim hidden and pirat1.state = catch", 1},
          {"heKills='0'", true, "until vividIlim.state = fly \n until idle \n expect vividIlim.x < 250", 1},
          {"dieFrom='kibbo'", true, "until pirat1.state = killed \n wait 1 \n expect not lost", 0},
          {"", false, "until vividIlim.x > 440", 0}}) {
        SCOPED_TRACE(c.attributes);
        TestGame game(
            {.level = GROUND + "<pirat1 x='300' y='378' " + c.attributes + "/> <vividIlim x='200' y='387'/>"});
        // Set before the hero starts to walk, so it holds when the two meet.
        game.get<CharacterOther>("pirat1").collideChars = c.collideChars;
        game.play("until idle \n click 460 390 \n" + c.then);
        EXPECT_EQ(game.sounds().count("pirat_sound"), c.growls);
    }
}

TEST(CharacterOther, ShootsAlongItsLineTheWayItFaces) {
    struct Case {
        int facing;
        int heroX;
        bool hit;
    };
    // By the figures of the next test the line starts 40 px ahead of the shooter and is 200 px
    // long, so from 300 it ends at 540. A hero at 450 is on it, one at 560 is beyond it, and one
    // at 150 is behind. Facing -1 mirrors this.
    for (const Case& c : {Case{1, 450, true}, {1, 560, false}, {1, 150, false}, {-1, 150, true}, {-1, 450, false}}) {
        TestGame game({.level = GROUND + "<pirat3 x='300' y='384' start_frame='shoot' scaleX='" +
                                std::to_string(c.facing) + "'/> <kibboMini y='387' x='" + std::to_string(c.heroX) +
                                "'/>"});
        game.wait(2.2);
        EXPECT_EQ(game.holds("lost"), c.hit) << c.facing << " " << c.heroX;
        EXPECT_EQ(game.sounds().count("dead_sound"), c.hit);
    }
}

TEST(ShootingLine, MaySlopeOrStandUpright) {
    TestGame game({.level = R"(<pirat3 x="260" y="108"/> <aBlock scaleX="0.4" scaleY="0.4"/>)"});
    auto& shooter = game.get<CharacterOther>("pirat3");
    shooter.setPosition({260, 108});  // the line runs 200 from (300, 100)
    DisplayObject& marker = *shooter.myMC->child("shootLine_mc");
    DisplayObject& target = game.get("aBlock");
    struct Case {
        double degrees;
        Point at;
        bool hit;
    };
    // At 45 degrees the line slopes down to about (441, 241) and meets a target at (420, 220). At
    // 90 it hangs down to (300, 300): a block 10 px aside is still touched, one 30 px aside is
    // not, and one at 340 lies below its end.
    for (const Case& c : {Case{45, {420, 220}, true},
                          {45, {420, 100}, false},
                          {90, {310, 250}, true},
                          {90, {330, 250}, false},
                          {90, {300, 340}, false}}) {
        marker.setRotation(c.degrees);
        target.setPosition(c.at);
        EXPECT_EQ(ShootingLine(shooter, marker).hits(target), c.hit) << c.degrees << " " << c.at.x << " " << c.at.y;
    }
}

TEST(CollectingChar, StartsItsGeneratorOnceAndOnlyForAHeroWhoIsNear) {
    // The limit is 100 px, so the two distances lie just inside and just outside it. The nibbler
    // finds its generator by the shared id.
    for (const int distance : {98, 102}) {
        TestGame game({.level = GROUND + R"(<nibbler x="400" y="370" id="7"/> <generator id="7" generates="aBlockR"/>
                                            <kibboMini y="387" x=")" +
                                std::to_string(400 - distance) + "\"/>"});
        game.wait(3);
        EXPECT_EQ(game.find("aBlockR").size(), distance < 100 ? 1u : 0u);
        // These direct calls bring the far case from no block to one, but the near case stays at
        // the one it already has: the generator does not start twice.
        game.get<PhysicsMovie>("generator").contactMySwitch(false, nullptr);
        game.get<CharacterOther>("nibbler").showAngry(nullptr);
        game.wait(0.2);
        EXPECT_EQ(game.find("aBlockR").size(), 1u);
    }
}

}  // namespace
}  // namespace kibbo
