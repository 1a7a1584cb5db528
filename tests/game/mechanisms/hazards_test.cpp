/*
 * Plays short levels in which a hero, a pirate or a stone meets thorns, water or a falling block,
 * and checks how the meeting ends. A test builds a TestGame from level text, drives it by script,
 * seconds or frames, and then reads places, labels, states and sound counts. Where something has
 * to land, the level text starts with FLOOR. Timed checks depend on the order of the waits, since
 * they all advance the same game.
 */
#include <gtest/gtest.h>

#include "game/characters/character_other.h"
#include "game/characters/heroes/character_hero.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::TestGame;

const std::string FLOOR = R"(<aNotThrough x="325" y="450" scaleX="9"/>)";

TEST(Hazards, EachEndsAFallInItsOwnWay) {
    struct Case {
        const char* tag;
        const char* label;
        bool lost;
    };
    for (const Case& test :
         {Case{"prickles1", "fly_kill", false}, Case{"aKillingWater", "angel", true}, Case{"aWater", "swim", true}}) {
        TestGame game({.level = FLOOR + "<" + test.tag + R"( x="300" y="400"/> <kibboBig x="300" y="250"/>)"});
        // The half second after the label gives a loss time to follow, so the thorns row also
        // proves that none does.
        game.play(std::string("until kibboBig.label = ") + test.label + " within 2 \n wait 0.5");
        EXPECT_EQ(game.holds("lost"), test.lost) << test.tag;
    }
}

TEST(Thorns, ThrowBackAHeroWhoWalksIntoThemAndKillAPirate) {
    TestGame game({.level = FLOOR + R"(<prickles1 x="300" y="400"/> <kibboBig x="150" y="380"/>
                                       <pirat1 x="420" y="378" rangeX="300"/>)"});
    const auto& pirate = game.get<CharacterOther>("pirat1");
    // Big starts at 150 and is sent to 400, so his way leads through the thorns at 300.
    game.play("until idle \n click kibboBig \n click 400 390 \n until kibboBig.label = fly_kill within 4");
    game.play("until kibboBig.state = stand within 3 \n expect not lost \n click kibboBig \n click 100 390");
    game.play("until kibboBig.x < 110 within 4 \n until pirat1 gone within 6");
    EXPECT_EQ(pirate.state(), CharacterOther::_KILLED);
    EXPECT_GT(pirate.x(), 300);  // on its own side of the thorns
}

TEST(DeepWater, LetsTheBoulderSinkWithOneSplashAndBubblesUntilItIsRemoved) {
    TestGame game({.level = FLOOR + R"(<aWater x="300" y="350"/> <stone x="300" y="200" myDensity="1"/>)"});
    game.wait(12);
    EXPECT_NEAR(game.get("stone").y(), 367, 2);
    EXPECT_EQ(game.sounds().count("rock_fall_water"), 1);
    EXPECT_EQ(game.sounds().count("rock_fall_ground"), 1);
    EXPECT_EQ(game.sounds().count("water_bulbs"), 2);

    // The second wait is as long as the one that brought two rounds of bubbles, so water that went
    // on bubbling after its removal would raise the count.
    game.get<PhysicsMovie>("aWater").removeMovie();
    game.wait(12);
    EXPECT_EQ(game.sounds().count("water_bulbs"), 2);
}

TEST(Water, MovesFromTheStartOrFromItsFirstSignalAndNeverFaster) {
    TestGame game({.level = R"(<water x="0" y="400" velocityUp="0.05" myDensity="1"/>
                               <water x="300" y="400" velocityLeft="0.05" id="1"/>)"});
    auto& rising = game.get<PhysicsMovie>("water[left]");
    auto& drifting = game.get<PhysicsMovie>("water#1");
    const double level = rising.getPosW().y;
    game.frames(10);
    EXPECT_NEAR(rising.getPosW().y, level - 16, 0.01);
    EXPECT_EQ(drifting.x(), 300);

    // Two signals, the first of them false, must start the water once: 300 - 16 = 284, where
    // doubled speed would give 268.
    drifting.contactMySwitch(false, nullptr);
    drifting.contactMySwitch(true, nullptr);
    game.frames(10);
    EXPECT_NEAR(drifting.getPosW().x, 284, 0.01);
}

TEST(Water, SinksWhatCannotSwimAndKeepsItOutOfTheLevelText) {
    TestGame game({.level = FLOOR + R"(<water x="200" y="250"/> <stone x="300" y="100" myDensity="1"/>
                                       <stone x="550" y="100" myDensity="1"/>)"});
    game.wait(4);
    PhysicsMovie& sunk = game.get<PhysicsMovie>("stone[left]");
    PhysicsMovie& dry = game.get<PhysicsMovie>("stone[right]");
    EXPECT_NEAR(sunk.y(), dry.y(), 2);  // both on the floor
    EXPECT_FALSE(sunk.getObjectInfo());
    EXPECT_TRUE(dry.getObjectInfo());
}

TEST(MountainBlock, CrushesOnlyAsItLands) {
    const std::string block = R"(<stone_fall1 x="300" y="50" dy="250" delay="1"/>)";
    {
        TestGame game({.level = FLOOR + block + R"(<kibboBig x="300" y="379"/>)"});
        // The loss has to fall between 1.7 and 2.2 seconds, so standing under the block while it
        // hangs or drops does no harm.
        game.play("wait 1.7 \n expect not lost \n until lost within 0.5 \n expect kibboBig.label = angel");
    }
    TestGame game({.level = FLOOR + block + R"(<kibboBig x="100" y="379"/>)"});
    // By now the block is down; Big walks against it and must be stopped short of 300 without
    // being killed.
    game.play("wait 2.5 \n click kibboBig \n click 400 390 \n wait 3 \n expect not lost");
    EXPECT_LT(game.get("kibboBig").x(), 300);
    EXPECT_EQ(game.get("stone_fall1").y(), 50);  // its picture has made the fall by itself
}

}  // namespace
}  // namespace kibbo
