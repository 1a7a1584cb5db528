#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"

namespace kibbo {
namespace {

// Whoever leads, a press on the far side of the lever's head (which leans left while it is off) walks the group up to
// the lever and no further: they stay on the lane, at its right, clear of its head whichever way it leans, so the
// second press reaches the lever rather than a hero, and pulls it. By the pointer and by the finger.
TEST(SpringsLever, APressWalksTheLeaderUpBesideItAndTheNextPullsIt) {
    for (const bool phone : {false, true}) {
        for (const std::string leader : {"kibboBig", "vividIlim", "kibboMini"}) {
            support::TestGame game(support::entryAsPlayed(1, 14, phone));
            const std::string press = phone ? "tap" : "click";
            game.play("until idle \n " + press + " " + leader + " \n wait 0.3 \n " + press +
                      " tribe_lever -30 -52 \n until idle \n wait 1");
            EXPECT_TRUE(game.holds("tribe_lever.label = off")) << phone << leader;
            EXPECT_TRUE(game.holds("every hero.y > 400 and every hero.x > tribe_lever.x + 40")) << phone << leader;
            EXPECT_TRUE(game.holds("any hero.x < tribe_lever.x + 60")) << phone << leader;
            game.play(press + " tribe_lever -30 -52 \n wait 1");
            EXPECT_TRUE(game.holds("tribe_lever.label = on")) << phone << leader;
        }
    }
}

}  // namespace
}  // namespace kibbo
