/*
 * Plays one puzzle from the loading screen through pause, restart, loss and win by feeding
 * TestGame small scripts, with checks on the game's state between them. Progress lives in a
 * MemoryStorage that outlasts both games: it is seeded before the first one starts, moved on by
 * the win, and read back by a second game built on the same storage. The steps build on each
 * other, so a script that ends in another state upsets those after it.
 */
#include <gtest/gtest.h>

#include "engine/host/store.h"
#include "game/app/game.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

using support::TestGame;

/// The sushi bar's solution: rolls from the counter, first at the two gangsters below, then at the two on the balcony.
constexpr const char* WIN_THE_SUSHI_BAR = R"(
    until idle
    while j3_mafia1 exists or j3_mafia2 exists
      click j3_rolls_heap
      click 345 375
      wait 0.6
      click j3_rolls_heap
      click 425 345
      wait 0.6
    end
    while j3_mafia3 exists or j3_mafia4 exists
      click j3_rolls_heap
      click 480 205
      wait 0.6
    end
    until won)";

TEST(LevelOfTheDocument, IsReachedFromTheLoadingScreenPlayedWonAndLostAndRemembered) {
    MemoryStorage storage;
    // The seed has to be written under the store name the game itself opens, and before the game
    // is built. With it the map's current entry is 5.
    Store progress(storage, "3Rezure_4_game");
    progress.setNumber("numberLevel", 5);
    progress.setNumber("doneLevels", 5);
    {
        TestGame game({.storage = &storage});
        game.play(
            "expect screen = loading \n until screen = menu \n click play_btn \n "
            "expect screen = map \n click current_mc \n until screen = level \n until idle");
        ASSERT_EQ(Game::iAm->numberLevel, 5);
        EXPECT_TRUE(game.holds("j3_mafia4 exists and j3_chef exists")) << "the entry is built from the document";

        game.play("click kibboBig \n wait 0.6 \n click 200 410 \n click pause_btn \n until paused");
        // Taken only once the pause has set in. The world is deterministic while paused, so the
        // later comparison can be exact instead of within a tolerance.
        const double paused = game.get("kibboBig").x();
        game.play("wait 3");
        EXPECT_EQ(game.get("kibboBig").x(), paused) << "the pause stops the world";
        game.play("click continue_btn \n wait 0.5");
        EXPECT_GT(game.get("kibboBig").x(), paused + 10) << "and it steps again";
        game.play("key r \n wait 0.1 \n until idle");
        EXPECT_NEAR(game.get("kibboBig").x(), 88, 1) << "a restart puts him back";

        // Over the rice tub and into the gangster's arms.
        game.play("click kibboBig \n wait 0.6 \n click kibboBig +50 -70 \n wait 2 \n click kibboBig \n wait 0.6");
        // Nothing is pressed after the loss: the script waits for the lost state to come and to
        // pass by itself, then for the restarted level to settle.
        game.play("click kibboBig +50 -70 \n wait 2 \n click 345 430 \n until lost \n until not lost \n until idle");
        EXPECT_EQ(Game::iAm->numberLevel, 5) << "a loss starts the entry afresh";
        EXPECT_NEAR(game.get("kibboBig").x(), 88, 1);

        game.play(WIN_THE_SUSHI_BAR);
        // Waits for the next entry before the block closes and destroys this game, so that the
        // second game finds 6 in the storage.
        game.play("until entry = 6");
    }
    TestGame again({.storage = &storage});
    again.play("until screen = menu");
    EXPECT_EQ(Game::iAm->numberLevel, 6);
    EXPECT_EQ(Game::iAm->doneLevels, 6);
}

}  // namespace
}  // namespace kibbo
