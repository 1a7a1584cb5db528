/*
 * Plays entry 7, where springs throw the heroes up, and checks where they land, which springs and
 * hints are on afterwards and when a badge replaces a hero out of sight. All tests begin with
 * INTO_THE_SPRING, which ends with everybody idle, and build on the places it leaves the heroes
 * in. Most run once for each layout, with the phone flag streamed into some failure messages.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace {

/// Everybody into the first spring, and down again.
constexpr const char* INTO_THE_SPRING = R"(
    until idle
    click kibboBig
    click 150 404
    until vividIlim.y > 400 and kibboBig.y < 300 and kibboMini.y < 300
    until idle
)";

/// Big shoves the stone off the third spring.
constexpr const char* PUSH_THE_STONE = "click kibboBig \n wait 0.6 \n click 620 276 \n";

TEST(Fountains, TheSpringFlingsBigAndMiniToTheExitAndSlimFallsShortBesideTheSleeper) {
    for (const bool phone : {false, true}) {
        support::TestGame game({.phone = phone, .entry = 7});
        game.play(INTO_THE_SPRING);
        EXPECT_TRUE(game.holds("kibboBig touches exit_new and kibboMini touches exit_new")) << phone;
        EXPECT_TRUE(game.holds("vividIlim.x > 190 and vividIlim.x < 330")) << "short of the little spring";
        // Nothing beyond the first spring may have been set off by the flight alone, or the later
        // tests would find their springs running already.
        EXPECT_TRUE(game.holds("j9_fountain_small.label = off and j9_fountain_big#1.label = off and not won"));
        EXPECT_TRUE(game.holds("edu_click[left] hidden and circle_tip2[left] hidden")) << "the way in is taken";
        // These hints come with a delay, so they are awaited and not expected at once.
        game.play("until any tip#5 visible within 3 \n until tip_shema3 visible within 4");
    }
}

TEST(Fountains, TheOneBehindThePusherWaitsAndThePusherRingsTheBell) {
    for (const bool phone : {false, true}) {
        support::TestGame game({.phone = phone, .entry = 7});
        game.play(INTO_THE_SPRING);
        // The script constant ends in a line break, so more commands can follow it directly. It is
        // wrapped in std::string because two C strings cannot be joined with a plus.
        game.play(std::string(PUSH_THE_STONE) + "until j9_fountain_small.label = on within 8 \n until idle");
        EXPECT_TRUE(game.holds("kibboMini touches exit_new and kibboBig touches exit_new")) << phone;
        EXPECT_TRUE(game.holds("circle_tip2#2 visible and tip#5 hidden and tip_shema3 hidden"));
        EXPECT_TRUE(game.holds("not won"));
    }
}

TEST(Fountains, AClickIntoTheGorgeLeavesBigAndMiniAtThePostAboveIt) {
    // Walking back into the spring from the gorge throws a hero against the sky's ceiling, and he drops back; so the
    // two who are needed up here do not walk down there.
    for (const bool phone : {false, true}) {
        support::TestGame game({.phone = phone, .entry = 7});
        game.play(INTO_THE_SPRING);
        // The gorge is clicked at a different height in each layout: y 415 on a phone, 275
        // otherwise. The fixed wait lets the walk begin before idle is asked for.
        game.play("click kibboBig \n click 330 " + std::string(phone ? "415" : "275") + " \n wait 3 \n until idle");
        EXPECT_TRUE(game.holds("kibboBig.y < 290 and kibboMini.y < 290 and kibboBig.x > 395")) << phone;
    }
}

TEST(Fountains, ClimbingOnTheStoneWakesItsSpringToo) {
    support::TestGame game({.entry = 7});
    // kibboMini climbs here and nobody pushes, so the spring under the stone has to come on
    // through the climb.
    game.play(INTO_THE_SPRING);
    game.play(
        "click kibboMini \n click 540 275 \n until idle \n click kibboMini \n click selected +50 -90 \n"
        "until j9_fountain_big#1.label = on within 3");
}

TEST(Fountains, ABadgeStandsInForAHeroAboveThePicture) {
    for (const bool phone : {false, true}) {
        support::TestGame game({.phone = phone, .entry = 7});
        game.play(INTO_THE_SPRING);
        game.play(std::string(PUSH_THE_STONE) + "until kibboBig.y < 30 \n wait 0.05");
        // Smaller y is higher. Just above 30 the badge is due on a phone alone, so the layout flag
        // itself is the expected value; past -50 both layouts must show it.
        EXPECT_EQ(game.holds("j9_sky_marks.kibboBig visible"), phone) << "a phone crops the sky";
        game.play(R"(until kibboBig.y < -50
                     expect j9_sky_marks.kibboBig visible and j9_sky_marks.vividIlim hidden
                     until kibboBig.y > 100
                     expect j9_sky_marks.kibboBig hidden)");
    }
}

}  // namespace
