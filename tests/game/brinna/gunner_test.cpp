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

/// Slim throws Mini at the ring of the given id ("" for the first): with the pointer, or with the finger.
std::string throwAtRing(bool phone, const std::string& ring) {
    return phone ? "doubletap vividIlim \n until vividIlim.state = throw_mini \n wait 0.3 \n drag vividIlim to "
                   "circle_tip2" +
                       ring + " \n"
                 : "click kibboMini \n wait 0.1 \n click kibboMini +0 -35 \n click circle_tip2" + ring + " \n";
}

// The level's lesson: from the sand the throw falls short of the yard, without touching the yard's switch, and the
// ladder is shown soon; from the cliff the same throw reaches the yard, and the lever's ring appears. The phone throws
// from higher hands, so both layouts are played.
TEST(GunnersDeck, TheThrowReachesTheYardOnlyFromTheCliff) {
    for (const bool phone : {false, true}) {
        support::TestGame game({.part = 1,
                                .phone = phone,
                                .entry = 4,
                                .screen = phone ? std::optional(platform::Size{960, 540}) : std::nullopt});
        game.play("until idle \n" + throwAtRing(phone, "") + "wait 4 \n until idle");
        EXPECT_TRUE(game.holds("kibboMini.y > 300")) << phone;
        game.wait(3);
        EXPECT_TRUE(game.holds("tip_shema2 visible")) << phone;

        game.play("click vividIlim \n click ladder3 \n until vividIlim.y < 330 and kibboMini.y < 330 \n until idle");
        EXPECT_TRUE(game.holds("kibboBig.y < 250")) << "Big stays on his crag, clear of the two who throw";
        game.play(throwAtRing(phone, "#2") + "until kibboMini.y < 180 within 4 \n until idle \n wait 1");
        EXPECT_TRUE(game.holds("kibboMini.y < 130 and circle_tip2#3 visible")) << phone;
    }
}

}  // namespace
}  // namespace kibbo
