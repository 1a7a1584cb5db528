#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"

namespace kibbo {
namespace {

// The rock and its peg are the spring's: heroes who walk up to the rock's face and build a pyramid there do not
// reach the peg in its middle, nor does the peg answer from the shore, by the pointer and by the finger.
TEST(Cove, OnlyTheSpringReachesThePeg) {
    for (const bool phone : {false, true}) {
        support::TestGame game(support::entryAsPlayed(2, 14, phone));
        const std::string press = phone ? "tap" : "click";
        const std::string pyramid =
            phone ? "swipe kibboBig +0 -10 by 0 -200" : "click kibboBig \n wait 0.1 \n click kibboBig +0 -60";
        game.play("until idle \n " + press + " 216 410 \n until idle \n " + pyramid + " \n wait 1.5");
        EXPECT_TRUE(game.holds("kibboBig.label = pyramid")) << phone;
        game.play(press + " n5_rope_stone \n wait 1 \n until idle \n " + press +
                  " n5_rope_stone \n wait 1 \n until idle");
        EXPECT_TRUE(game.holds("n5_rope_stone.label = off and blackman4 exists and every hero.x < 220")) << phone;
    }
}

// The cave's slab, the level's one block, shares the peg's id: it keeps the cave shut until the rope goes, then rises
// all the way into the cliff's slot. The exit in the cave's mouth shares it too, and neither shows nor counts before.
TEST(Cove, ThePegsPullRaisesTheSlabAndOpensTheCave) {
    support::TestGame game(support::entryAsPlayed(2, 14, false));
    game.play(
        "until idle \n click kibboBig \n click selected +50 -70 \n until every hero.y < 330 within 10 \n "
        "until idle \n click n5_rope_stone +0 -118 \n until idle");
    EXPECT_TRUE(game.holds("block_n5.y = 430 and n5_rope_stone.label = off and exit_new hidden"));
    game.play("click n5_rope_stone +0 -118 \n until n5_rope_stone.label = on \n wait 0.2");
    EXPECT_TRUE(game.holds("block_n5.y < 425 and blackman4 gone and exit_new visible"));
}

// Once a hero stands in front of the peg, its head still shows above his, so a press there is the peg's and not a
// hero's; and from the rock one press on the exit brings all three in, though they stop where they land off the
// rock's end. By the pointer and by the finger.
TEST(Cove, ThePegsHeadAndOnePressOnTheExitAreEnough) {
    for (const bool phone : {false, true}) {
        support::TestGame game(support::entryAsPlayed(2, 14, phone));
        const std::string press = phone ? "tap" : "click";
        const std::string jump = phone ? "swipe kibboBig +0 -70 by 45 -45" : "click kibboBig \n click selected +50 -70";
        game.play("until idle \n " + jump + " \n until every hero.y < 330 within 10 \n until idle \n " + press +
                  " n5_rope_stone \n until idle");
        EXPECT_TRUE(game.holds("n5_rope_stone.label = off and any hero near n5_rope_stone by 40")) << phone;
        game.play(press + " n5_rope_stone +0 -118 \n wait 0.5");
        EXPECT_TRUE(game.holds("n5_rope_stone.label = on")) << phone;
        game.play("until block_n5.y < 345 within 3 \n " + press + " exit_new \n until won within 10");
        EXPECT_TRUE(game.holds("won")) << phone;
    }
}

}  // namespace
}  // namespace kibbo
