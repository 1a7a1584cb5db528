#include <gtest/gtest.h>

#include "support/test_game.h"

namespace {

/// Sends everybody through the first two springs.
constexpr const char* TOWARDS_THE_EXIT = R"(
    until idle
    while any hero.x < 290 within 60
      click hero[left]
      wait 0.6
      click hero[left] +140 0
      until idle
    end
)";

TEST(Fountains, HeadingForTheExitLeavesSlimInTheGorge) {
    for (const bool phone : {false, true}) {
        support::TestGame game({.phone = phone, .entry = 7});
        game.play(TOWARDS_THE_EXIT);
        game.play("click vividIlim \n wait 0.6 \n click 380 415 \n wait 5");
        EXPECT_TRUE(game.holds("vividIlim.y > 400 and kibboBig.x > 400 and kibboMini.x > 400"));
        EXPECT_TRUE(game.holds("j9_fountain_small.label = off and j9_fountain_big#1.label = off and not won"));
    }
}

TEST(Fountains, BigCanGetOutOfTheGorgeWhileTheLittleSpringSleeps) {
    support::TestGame game({.entry = 7});
    game.play(TOWARDS_THE_EXIT);
    game.play("click kibboBig \n click 330 275 \n until kibboBig.y > 400 \n until idle");
    game.play("click kibboBig \n click 120 410 \n until kibboBig.y < 200 \n until idle");
    EXPECT_TRUE(game.holds("kibboBig.y < 290"));
}

TEST(Fountains, ClimbingOnTheStoneWakesItsSpringToo) {
    support::TestGame game({.entry = 7});
    game.play(TOWARDS_THE_EXIT);
    game.play("click kibboMini \n click selected +50 -90 \n until j9_fountain_big#1.label = on within 3");
}

TEST(Fountains, ABadgeStandsInForAHeroAboveThePicture) {
    for (const bool phone : {false, true}) {
        support::TestGame game({.phone = phone, .entry = 7});
        game.play(R"(until idle
                     click kibboBig
                     click 190 415
                     until kibboBig.y < 30
                     wait 0.05)");
        EXPECT_EQ(game.holds("j9_sky_marks.kibboBig visible"), phone) << "a phone crops the sky";
        game.play(R"(until kibboBig.y < -50
                     expect j9_sky_marks.kibboBig visible and j9_sky_marks.vividIlim hidden
                     until kibboBig.y > 100
                     expect j9_sky_marks.kibboBig hidden)");
    }
}

}  // namespace
