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

/// Slim throws Mini at the target, a point or an element: with the pointer, or with the finger.
std::string throwAt(bool phone, const std::string& target) {
    return phone ? "doubletap vividIlim \n until vividIlim.state = throw_mini \n wait 0.3 \n drag vividIlim to " +
                       target + " \n"
                 : "click kibboMini \n wait 0.1 \n click kibboMini +0 -35 \n click " + target + " \n";
}

// The level's lesson, one hint at a time: on the sand only the ladder is shown, and a throw from there (straight up
// at the yard) falls back without showing any throw hint; from the cliff the throw's card and ring show, and the same
// throw at the ring reaches the yard, where the card gives way to the lever's ring. The phone throws from higher
// hands, so both layouts are played.
TEST(GunnersDeck, EachHintShowsWhereItsStepWorks) {
    for (const bool phone : {false, true}) {
        support::TestGame game(support::entryAsPlayed(1, 4, phone));
        const std::string ladderMark = phone ? "edu_click" : "circle_tip2";
        game.play("until idle \n wait 2.5");
        EXPECT_TRUE(game.holds("tip_shema2 visible and " + ladderMark + " visible")) << phone;
        EXPECT_TRUE(game.holds("tip_throw hidden and circle_tip2#2 hidden")) << phone;

        game.play(throwAt(phone, "266 118") + "wait 4 \n until idle");
        EXPECT_TRUE(game.holds("kibboMini.y > 300")) << phone;
        EXPECT_TRUE(game.holds("tip_throw hidden and circle_tip2#2 hidden and tip_shema2 visible")) << phone;

        game.play((phone ? "tap" : "click") + std::string(" ladder3 \n until every hero.y < 300 \n until idle"));
        EXPECT_TRUE(game.holds("tip_throw visible and circle_tip2#2 visible and tip_shema2 hidden")) << phone;
        game.play(throwAt(phone, "circle_tip2#2") + "until kibboMini.y < 180 within 4 \n until idle \n wait 1");
        EXPECT_TRUE(game.holds("kibboMini.y < 130 and circle_tip2#3 visible and tip_throw hidden")) << phone;
    }
}

// The three start as one group, so the first click moves them with nobody chosen; and the ladder stands well above
// them, so that while they wait at its foot its upper half still takes the click that sends them up.
TEST(GunnersDeck, TheFirstClicksMoveTheGroupAndTheLadderShowsAboveIt) {
    for (const bool phone : {false, true}) {
        support::TestGame game(support::entryAsPlayed(1, 4, phone));
        const std::string press = phone ? "tap" : "click";
        game.play("until idle \n" + press + " 150 400 \n until idle");
        EXPECT_TRUE(game.holds("every hero.x < 260")) << phone;
        EXPECT_TRUE(game.holds("every hero.y > 400")) << phone;
        game.play(press + " 186 300 \n until every hero.y < 300 within 10 \n until idle");
    }
}

}  // namespace
}  // namespace kibbo
