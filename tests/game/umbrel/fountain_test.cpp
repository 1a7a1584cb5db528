#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/test_game.h"

namespace kibbo {
namespace {

support::TestGame fountainEntry(bool phone) {
    return support::TestGame({.part = 2,
                              .phone = phone,
                              .entry = 4,
                              .screen = phone ? std::optional(platform::Size{960, 540}) : std::nullopt});
}

// The first thing a player does sends Big and Mini up the jet together, and the one who walks to the lever then
// stands in front of it with the other beside him. A press on the lever, on its ball or its foot, must pull it
// whoever is drawn over it; a press on the hero away from the lever still only picks him.
TEST(SpringUnderTheCrag, APressOnTheLeverPullsItThroughTheHeroWhoStandsAtIt) {
    struct Press {
        const char* at;
        bool pulls;
    };
    for (const bool phone : {false, true}) {
        for (const Press press :
             {Press{"lever", true}, Press{"494 155", true}, Press{"512 184", true}, Press{"566 150", false}}) {
            support::TestGame game = fountainEntry(phone);
            const std::string tap = phone ? "tap " : "click ";
            game.play("until idle \n " + tap +
                      "circle_tip2 \n until kibboBig.y < 200 and kibboMini.y < 200 \n"
                      " until idle \n " +
                      tap + press.at + " \n until idle \n wait 1 \n " + tap + press.at + " \n wait 1");
            EXPECT_TRUE(game.holds("kibboBig.y < 200 and kibboMini.y < 200")) << phone << press.at;
            EXPECT_EQ(game.holds("lever.label = on"), press.pulls) << phone << " " << press.at;
            if (!press.pulls) continue;
            game.play("until mountain_lift.y < 195 within 6");
        }
    }
}

}  // namespace
}  // namespace kibbo
