#include <gtest/gtest.h>

#include <string>

#include "support/test_game.h"

namespace kibbo {
namespace {

// The weight stone pushed into the dugout knocks the watchman out, who yells a third of a second later, and it holds
// the bridge's plate for good: the slabs rest on their stilts, 2 px below the walk, and stay there.
TEST(StiltBridge, TheWeightStoneKnocksTheWatchmanOutAndHoldsTheSlabsDownForGood) {
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone ? "phone" : "web");
        support::TestGame game(support::entryAsPlayed(1, 17, phone));
        const std::string press = phone ? "tap" : "click";
        game.play("until idle \n " + press + " kibboBig \n " + press + " 68 320 \n until blackman2.state = killed");
        EXPECT_EQ(game.sounds().count("scream2"), 0);
        game.wait(0.25);
        EXPECT_EQ(game.sounds().count("scream2"), 0);
        game.wait(0.2);
        EXPECT_EQ(game.sounds().count("scream2"), 1);

        game.play("until pr1.label = on \n until every stone_1 still");
        game.wait(8);
        EXPECT_TRUE(game.holds("every stone_1.y > 341 and every stone_1.y < 343 and pr1.label = on"));
        EXPECT_FALSE(game.holds("lost"));
    }
}

// Until then the slabs go up and down out of step: whoever walks out onto the bridge, at once or after a while, is
// swept off by the stream.
TEST(StiltBridge, WithoutTheStoneTheBridgeSweepsOffWhoeverStepsOntoIt) {
    for (const double delay : {0.0, 8.0}) {
        support::TestGame game(support::entryAsPlayed(1, 17, false));
        game.play("until idle \n wait " + std::to_string(delay) + " \n expect not every stone_1.y > 335");
        game.play("click 612 320 \n until lost within 15");
    }
}

}  // namespace
}  // namespace kibbo
