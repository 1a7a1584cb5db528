#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"

namespace kibbo {
namespace {

/// A crate dropped on one of the two pirates of the gunner's deck, far from the heroes.
std::string deckWithCrateOn(const std::string& pirate) {
    return R"(<world backFrame="3" title="deck">
                <aNotThrough x="325" y="480" scaleX="7.9"/>
                <)" +
           pirate + R"( x="450" y="400" rangeX="0" killing="1" dieFrom="0" heKills="1"/>
                <box2 x="450" y="280" myDensity="1"/>
                <kibboBig x="60" y="410"/>
              </world>)";
}

TEST(GunnersDeck, KnockingTheGunnerOutWinsAfterHisTumble) {
    support::TestGame game({.part = 1, .entry = 4, .level = deckWithCrateOn("pirat3")});
    game.play("until pirat3 exists \n until pirat3 gone");
    EXPECT_TRUE(game.holds("won"));
    game.wait(1.7);
    EXPECT_TRUE(game.holds("entry = 4"));
    game.wait(0.2);
    EXPECT_FALSE(game.holds("entry = 4"));
}

TEST(GunnersDeck, KnockingTheDeckhandOutWinsNothing) {
    support::TestGame game({.part = 1, .entry = 4, .level = deckWithCrateOn("pirat1")});
    game.play("until pirat1 exists \n until pirat1 gone");
    game.wait(5);
    EXPECT_FALSE(game.holds("won"));
    EXPECT_TRUE(game.holds("entry = 4"));
}

}  // namespace
}  // namespace kibbo
