#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"

namespace kibbo {
namespace {

// Walking off the ledge into the pit before the lever is pulled is what a new player does first. The vine down the
// pit's wall takes the whole group back up onto the ledge, by the pointer and by the finger (whose walk must be
// tapped near the heroes' height, so it aims higher).
TEST(HoundsPit, TheVineTakesWhoeverWalkedIntoThePitBackOntoTheLedge) {
    for (const bool phone : {false, true}) {
        support::TestGame game(support::entryAsPlayed(1, 16, phone));
        const std::string press = phone ? "tap" : "click";
        game.play("until idle \n click kibboBig \n " + press +
                  " ladder_v \n until every hero.y < 290 \n until idle \n " + press +
                  (phone ? " 300 300" : " 300 400") + " \n until every hero.y > 380 \n until idle");
        EXPECT_TRUE(game.holds("every hero.x > 230 and every hero.x < 360")) << phone;
        game.play(press + " ladder_v[2] \n until every hero.y < 290 within 20 \n until idle");
        EXPECT_TRUE(game.holds("every hero.x < 235 and every hero.y < 290 and not lost")) << phone;
    }
}

// The hound's growl shows what the words would say, so the words wait: a player who pulls the lever soon never
// sees them, one who has not after a quarter of a minute does.
TEST(HoundsPit, TheWordsComeOnlyToAPlayerWhoHasNotPulledTheLever) {
    {
        support::TestGame waiting(support::entryAsPlayed(1, 16, false));
        waiting.play("until idle \n wait 3");
        EXPECT_TRUE(waiting.holds("tip hidden and circle_tip2 visible"));
        waiting.wait(14);
        EXPECT_TRUE(waiting.holds("tip visible"));
    }
    support::TestGame quick(support::entryAsPlayed(1, 16, false));
    quick.play("until idle \n click kibboBig \n click tribe_lever \n until blackman4 gone \n wait 15");
    EXPECT_TRUE(quick.holds("tip hidden and circle_tip2#1 visible"));
}

}  // namespace
}  // namespace kibbo
