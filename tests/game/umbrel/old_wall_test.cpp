#include <gtest/gtest.h>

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
                <aNotThrough x="624" y="215" scaleX="0.92" scaleY="4.3"/>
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

}  // namespace
}  // namespace kibbo
