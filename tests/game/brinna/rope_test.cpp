#include <gtest/gtest.h>

#include <string>

#include "game/characters/character_other.h"
#include "game/mechanisms/switches/physics_switcher.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

/// A peg and two runners of the folk, of which the second has the peg's id, on a level of the given background.
std::string pegAndRunners(int backFrame) {
    return R"(<world backFrame=")" + std::to_string(backFrame) + R"(" title="gate">
                <aNotThrough x="325" y="480" scaleX="7.9"/>
                <t6_rope_stone x="100" y="430" id="3" killChar="blackman4" onlyOn="1"/>
                <blackman4 x="300" y="413" id="4"/> <blackman4 x="450" y="413" id="3"/>
                <kibboBig x="40" y="410"/>
              </world>)";
}

// The peg drops its stone on the runner of its own id alone. The stone takes 0.6 s to land, and on the gate's level
// (background 17) the runner's shriek waits 0.5 s for it, elsewhere 0.3 s.
TEST(RopeStone, DropsOnTheRunnerOfItsIdWhoShrieksAsItComes) {
    struct Case {
        int backFrame;
        double shriek;
    };
    for (const Case c : {Case{17, 0.5}, Case{15, 0.3}}) {
        support::TestGame game({.part = 1, .entry = 18, .level = pegAndRunners(c.backFrame)});
        game.wait(0.5);
        game.get<PhysicsSwitcher>("t6_rope_stone").changeSwitcherState_();
        auto& runner = game.get<CharacterOther>("blackman4#3");
        EXPECT_TRUE(runner.killed) << c.backFrame;
        EXPECT_EQ(runner._frame, "killed_rope_stone") << c.backFrame;
        EXPECT_FALSE(game.get<CharacterOther>("blackman4#4").killed) << c.backFrame;

        game.wait(c.shriek - 0.05);
        EXPECT_EQ(game.sounds().count("scream1"), 0) << c.backFrame;
        game.wait(0.1);
        EXPECT_EQ(game.sounds().count("scream1"), 1) << c.backFrame;
        game.wait(0.55 - c.shriek - 0.05);
        EXPECT_EQ(game.sounds().count("hit_smal"), 0) << c.backFrame;
        game.wait(0.1);
        EXPECT_EQ(game.sounds().count("hit_smal"), 1) << c.backFrame;
    }
}

// The terrace and its peg are the caterpillar's: a jump from the square, ahead from the start or straight up at the
// terrace's face, falls short of its top, and a pyramid built at the face does not reach the peg in its middle, nor
// does the peg answer from the square, by the pointer and by the finger.
TEST(FolksGate, OnlyTheCaterpillarReachesTheTerraceAndItsPeg) {
    for (const bool phone : {false, true}) {
        support::TestGame game(support::entryAsPlayed(1, 18, phone));
        const std::string press = phone ? "tap" : "click";
        const std::string ahead =
            phone ? "swipe kibboBig +0 -70 by 45 -45" : "click kibboBig \n click selected +60 -90";
        const std::string up = phone ? "swipe kibboBig +0 -70 by 0 -60" : "click kibboBig \n click selected +0 -90";
        const std::string pyramid =
            phone ? "swipe kibboBig +0 -10 by 0 -200" : "click kibboBig \n wait 0.1 \n click kibboBig +0 -60";
        game.play("until idle \n " + ahead + " \n wait 2 \n until idle \n " + press + " 214 410 \n until idle \n " +
                  up + " \n wait 2 \n until idle");
        EXPECT_TRUE(game.holds("every hero.y > 380 and not lost")) << phone;
        EXPECT_TRUE(game.holds("kibboBig.x > 180")) << phone;
        game.play(pyramid + " \n wait 1.5");
        EXPECT_TRUE(game.holds("kibboBig.label = pyramid")) << phone;
        game.play(press + " t6_rope_stone \n wait 1 \n until idle \n " + press +
                  " t6_rope_stone \n wait 1 \n until idle");
        EXPECT_TRUE(game.holds("t6_rope_stone.label = off and blackman4 exists")) << phone;
    }
}

// Once the runner is gone, the way down from the terrace is a plain walk: a click or a tap on the square below
// towards the gate brings the heroes down off its end, on a phone too, whose view is larger than the field.
TEST(FolksGate, FromTheTerraceAPressOnTheSquareWalksDown) {
    for (const bool phone : {false, true}) {
        support::TestGame game(support::entryAsPlayed(1, 18, phone));
        const std::string press = phone ? "tap" : "click";
        const std::string jump = phone ? "swipe kibboBig +0 -70 by 45 -45" : "click kibboBig \n click selected +60 -90";
        game.play("until idle \n " + press + " caterpillar \n wait 0.3 \n " + jump +
                  " \n until every hero.y < 330 within 10 \n until idle \n while t6_rope_stone.label = off \n " +
                  press + " t6_rope_stone \n until idle \n end \n until blackman4 gone \n " + press +
                  " 600 410 \n until idle");
        EXPECT_TRUE(game.holds("every hero.y > 380 and not lost")) << phone;
    }
}

}  // namespace
}  // namespace kibbo
