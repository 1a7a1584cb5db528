/*
 * Follows the donkey waggon from its wait for apples until it has gone, with heroes who ride it,
 * miss it or stand in its way. The heroes reach the apples by script, or a helper signals the
 * waggon and the exit directly, which sets things going without a climb. Two of the tests replace
 * the level with a small one of their own.
 */
#include <gtest/gtest.h>

#include "game/level/physics_movie.h"
#include "support/test_game.h"

namespace {

constexpr auto CLIMB =
    "until idle \n click kibboBig \n until kibboBig.state = stand \n until idle \n"
    "click 120 350 \n until every hero.y < 305 \n until idle \n";
constexpr auto BOUNCE = "click 330 352 \n";

/// As though a hero had reached the apples, wherever the heroes are.
void giveApples(support::TestGame& game) {
    for (const char* partner : {"j6_donkey_waggon", "exit_right"})
        game.get<kibbo::PhysicsMovie>(partner).contactMySwitch(true, nullptr);
}

TEST(DonkeyWaggon, WaitsForApplesThenCarriesItsRiders) {
    support::TestGame game({.entry = 3});
    game.wait(4);
    EXPECT_EQ(game.sounds().count("ded_jump_j"), 1);
    EXPECT_TRUE(game.holds("exit_right hidden"));

    // CLIMB is a plain character pointer, so it has to become a std::string before BOUNCE can be
    // joined to it.
    game.play(std::string(CLIMB) + BOUNCE + "until j6_donkey_waggon.state = go");
    EXPECT_TRUE(game.holds("j6_apples hidden"));
    // The rider's distance from the waggon as it sets off. It may differ by no more than 15 once
    // the waggon is past 550, which shows that he is carried along and not left behind.
    const double seat = game.get("kibboBig").x() - game.get("j6_donkey_waggon").x();
    game.play("until j6_donkey_waggon.x > 550");
    EXPECT_NEAR(game.get("kibboBig").x() - game.get("j6_donkey_waggon").x(), seat, 15);
    EXPECT_TRUE(game.holds("every hero.y < 390"));
    EXPECT_TRUE(game.holds("kibboMini.x > vividIlim.x + 20 and vividIlim.x > kibboBig.x + 20")) << "none is hidden";
}

TEST(DonkeyWaggon, AHeroWhoBoardsTooEarlyCanJumpOffAgain) {
    support::TestGame game({.entry = 3, .level = R"(<aNotThrough x="420" y="490" scaleX="9.6"/>
        <j6_donkey_waggon x="467" y="419"/> <kibboBig x="450" y="340"/>)"});
    game.play("until idle \n click kibboBig \n click selected -50 -90 \n until kibboBig.y > 410 within 3");
    EXPECT_LT(game.get("kibboBig").x(), 400);
}

TEST(DonkeyWaggon, ThoseWhoMissItFollowOnFoot) {
    support::TestGame game({.entry = 3});
    giveApples(game);
    // The second gift must change nothing: the thanks below are counted once.
    giveApples(game);
    game.play("until j6_donkey_waggon hidden");
    EXPECT_EQ(game.sounds().count("ded_thanks_j"), 1);
    game.play(std::string(CLIMB) + BOUNCE + "until every hero.x > 410 \n until idle \n click 610 420 \n until won");
}

TEST(DonkeyWaggon, ARiderWaitsInTheExitAndAHeroInTheStreetIsNotRunOver) {
    // The small hero starts above the waggon at 300 and rides. The big one stands at 520, between
    // it and the exit at 648, and must still be there when it has gone. He then walks to the exit
    // to win.
    support::TestGame game({.entry = 3, .level = R"(<world backFrame="80" border="border_except_right">
        <aNotThrough x="420" y="490" scaleX="9.6"/>
        <exit_right x="648" y="440" id="1" special="1" frame="3"/>
        <j6_donkey_waggon x="300" y="419" id="1"/>
        <kibboMini x="320" y="340"/> <kibboBig x="520" y="420"/> </world>)"});
    game.play("until idle");
    giveApples(game);
    game.play("until j6_donkey_waggon hidden");
    EXPECT_NEAR(game.get("kibboBig").x(), 520, 2);
    game.play("until idle \n click kibboBig \n click 620 420 \n until won");
}

}  // namespace
