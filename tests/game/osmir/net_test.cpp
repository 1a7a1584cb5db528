/*
 * Checks the net at entry 2, which gives way only under repeated presses, and the walk of
 * j5_reporter in a small level with one hero.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace {

TEST(OsmirNet, HoldsAfterOnePressAndSpillsTheHeroesIntoTheFountainAfterMany) {
    support::TestGame game({.entry = 2});
    game.play("click j5_net \n wait 10");
    EXPECT_FALSE(game.holds("hero exists"));
    EXPECT_GT(game.sounds().count("creak_wood_j"), 0);

    // Presses every 0.3 seconds until a hero appears, so the number of presses needed is not fixed
    // here.
    game.play("while not hero exists \n click j5_net \n wait 0.3 \n end \n until idle");
    EXPECT_TRUE(game.holds("hero.count = 3 and every hero.x < 200 and j5_splash exists"));
    EXPECT_EQ(game.sounds().count("break_j"), 1);
    EXPECT_EQ(game.sounds().count("jump_in_water_j"), 1);
}

TEST(OsmirNet, TheReporterFollowsTheHeroesButKeepsOutOfTheFountain) {
    // Each pair is Big's x and where the reporter must stop. From 440 he goes left to 350 for a
    // hero at 150, but right only to 530 for one at 600.
    for (const auto& [heroX, reporterX] : {std::pair{150, 350}, {600, 530}}) {
        support::TestGame game({.level = R"(<aNotThrough x="325" y="450" scaleX="7"/> <j5_reporter x="440" y="385"/>
                                            <kibboBig y="378" x=")" +
                                         std::to_string(heroX) + "\"/>"});
        game.wait(8);
        EXPECT_NEAR(game.get("j5_reporter").x(), reporterX, 8);
        EXPECT_EQ(game.get("j5_reporter").scaleX(), heroX < reporterX ? -1 : 1);
        EXPECT_EQ(game.sounds().count("showman_loop_j"), 2) << "he talks before and after his walk";
    }
}

}  // namespace
