#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/characters/character_other.h"
#include "game/mechanisms/switches/physics_switcher.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

/// The old wall at the right end of a bare floor, on the given background, and whatever else stands there.
std::string wallWith(int backFrame, const std::string& others = "") {
    return R"(<world backFrame=")" + std::to_string(backFrame) + R"(" title="wall" showEffect="0">
                <aNotThrough x="325" y="480" scaleX="7.9"/>
                <aNotThrough x="624" y="285" scaleX="0.92" scaleY="2.9"/>
                <stone_wall x="606" y="430" onlyOn="1" autoOn="1"/>
                <kibboBig x="60" y="410"/>
              )" +
           others + "</world>";
}

// On the pass (background 20) the wall's fall wins, a second after it, so that its stones are seen to tumble; the
// same wall elsewhere wins nothing.
TEST(OldWall, ItsFallWinsASecondLaterOnThePassOnly) {
    for (const int backFrame : {20, 21}) {
        support::TestGame game({.part = 2, .entry = 3, .level = wallWith(backFrame)});
        game.play("until idle");
        game.get<PhysicsSwitcher>("stone_wall").changeSwitcherState_();
        game.wait(0.9);
        EXPECT_FALSE(game.holds("won")) << backFrame;
        game.wait(0.2);
        EXPECT_EQ(game.holds("won"), backFrame == 20) << backFrame;
    }
}

// The ape presses switches, so that it would bring the wall down and win the level by itself; a guard of another
// kind does not.
TEST(OldWall, TheApePressesItAndAGuardDoesNot) {
    for (const std::string guard : {"gorilla", "pirat1"}) {
        support::TestGame game(
            {.part = 2, .entry = 3, .level = wallWith(20, "<" + guard + R"( x="300" y="406" rangeX="0"/>)")});
        const auto& wall = game.get<PhysicsSwitcher>("stone_wall");
        const auto& character = game.get<CharacterOther>(guard);
        const bool registered = std::find(wall.checkSwitchWith.begin(), wall.checkSwitchWith.end(), &character) !=
                                wall.checkSwitchWith.end();
        EXPECT_EQ(registered, guard == "gorilla") << guard;
    }
}

// The level's lesson, one step at a time: the throw's card and ring until Mini is up; then the block's ring and
// words; once the block is off, the words at the mushroom; once the ladder drops, the rings on the ladder and before
// the wall, which the heroes bring down by standing against it. Both layouts, since the phone throws from higher
// hands.
TEST(OldWall, EachHintShowsOnceItsStepIsDoneAndTheWallEndsIt) {
    for (const bool phone : {false, true}) {
        support::TestGame game(support::entryAsPlayed(2, 3, phone));
        const std::string press = phone ? "tap" : "click";
        game.play(press + " exit_btn \n wait 0.2 \n until idle \n wait 1.5");
        EXPECT_TRUE(game.holds("tip_throw visible and tip#2 hidden and circle_tip2#2 hidden")) << phone;

        game.play(
            phone ? "doubletap vividIlim \n until vividIlim.state = throw_mini \n wait 0.3 \n drag vividIlim to 180 170"
                  : "click kibboMini \n wait 0.1 \n click kibboMini +0 -35 \n click circle_tip2");
        game.play("until kibboMini.y < 260 within 5 \n until idle \n wait 1.5");
        EXPECT_TRUE(game.holds("tip_throw hidden and tip#2 visible and circle_tip2#2 visible")) << phone;
        EXPECT_TRUE(game.holds("edu_click#5 hidden")) << phone;

        game.play(press + " kibboMini \n " + press +
                  " 296 240 \n until gorilla.state = killed \n until idle \n wait 1.5");
        EXPECT_TRUE(game.holds("tip#2 hidden and edu_click#5 visible and circle_tip2#3 hidden")) << phone;
        EXPECT_TRUE(game.holds("stone1_m2 hidden")) << phone << ": the block breaks on the ape";
        EXPECT_EQ(game.sounds().count("hit_rock3"), 1) << phone << ": and is heard to";

        game.play("while mushroom.label = off \n " + press + " mushroom \n until idle \n end \n wait 1.5");
        EXPECT_TRUE(game.holds("ladder2 exists and every circle_tip2#3 visible and edu_click#5 hidden")) << phone;
        EXPECT_FALSE(game.holds("won")) << phone;
        // Down the ladder, and to the wall: the heroes stop and stand against it, and so bring it down.
        game.play(press + " ladder2 \n until kibboMini.y > 400 \n until idle \n " + press + " kibboBig \n " + press +
                  " 590 400 \n until won within 10");
    }
}

}  // namespace
}  // namespace kibbo
