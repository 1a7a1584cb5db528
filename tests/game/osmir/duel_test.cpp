/*
 * Plays the duel at entry 18 by scripted clicks and checks who wins, where el_edu_click points,
 * and how arrows, swords and the boss's jumps behave. Every test builds a game of its own. The
 * scripts mostly wait for a label, frame or position, and the sound counts then tell how many
 * blocks, hits or shots there were.
 */
#include <gtest/gtest.h>

#include "game/minigames/cocos.h"
#include "support/test_game.h"

namespace {

constexpr int DUEL = 18;

TEST(OsmirDuel, AGuardsTenthBlockLosesAndTheDuelStartsAfresh) {
    support::TestGame game({.entry = DUEL});
    EXPECT_TRUE(game.holds("ninja_mc.count = 3 and every ninja_mc.x < 20"));
    game.play("until vividIlim_hearts.frame = 2 within 20 \n expect minigameBattleOsmir.vividIlim.label = block");
    // The hearts stand one frame ahead of the blocks: frame 1 at the start, frame 2 after the
    // first block, frame 11 after the tenth, which is the one that kills.
    game.play(
        "until minigameBattleOsmir.vividIlim.label = killed within 40 \n expect lost and vividIlim_hearts.frame = 11");
    EXPECT_GE(game.sounds().count("sword_kibbo_j"), 10);

    // A click after the loss must not shoot: the arrow count is still zero, and the duel comes
    // back with three ninjas and the hearts on frame 1.
    game.play("click 130 130");
    EXPECT_EQ(game.sounds().count("arrow_start"), 0);
    game.play(R"(until ninja_mc.count = 3 within 5
                 expect minigameBattleOsmir.vividIlim.label = stand and vividIlim_hearts.frame = 1)");
}

TEST(OsmirDuel, AFingerTapsLordSootAndThenTheFirstSootlingAboutToStrikeUntilEachHasBeenHit) {
    support::TestGame game({.entry = DUEL});
    game.play(R"(until el_j14_boss.in_mc.label = stand
                 wait 0.1
                 expect el_edu_click visible and el_edu_click near el_j14_boss.x el_j14_boss.y +5 -21 by 2
                 until el_edu_click near ninja_mc.x ninja_mc.y +0 -31 by 2 within 8
                 expect ninja_mc.x > 60)");
    // The finger now stands over a sootling, so clicking it hits that one and sends the finger
    // back to the boss. Only when the boss has been hit as well is it hidden.
    game.play(R"(click el_edu_click +0 +0
                 until any ninja_mc.in_mc.label = killed within 1
                 wait 0.1
                 expect el_edu_click near el_j14_boss.x el_j14_boss.y +5 -21 by 2
                 until el_j14_boss.in_mc.label = stand
                 click el_j14_boss +0 -55
                 until el_j14_boss.in_mc.label = jump within 2
                 expect el_edu_click hidden)");
}

TEST(OsmirDuel, ASlowPlayerWhoKeepsToTheBossWinsAndLightsEveryLantern) {
    support::TestGame game({.entry = DUEL});
    // Either outcome ends the loop, so the check after it has to tell a win from a loss. The pause
    // of 1.1 seconds is what makes this player slow.
    game.play("while not won and not lost \n click el_j14_boss +0 -55 \n wait 1.1 \n end");
    EXPECT_TRUE(game.holds("won and hits_mc.frame = 11"));
}

TEST(OsmirDuel, OnlyALowClickSwingsASwordWhichFellsOneNinja) {
    support::TestGame game({.entry = DUEL});
    // Both arrows go too steeply to meet anybody.
    game.play("until ninja_mc[1].x > 184 and ninja_mc[2].x > 184 \n click 290 310 \n wait 0.5");
    EXPECT_EQ(game.sounds().count("sword_ninja_j"), 0);
    // Twenty lower than the click before, which swung no sword. Both clicks shoot, hence two
    // arrows but one sword.
    game.play("click 290 330 \n wait 0.6");
    EXPECT_EQ(game.sounds().count("sword_ninja_j"), 1);
    EXPECT_EQ(game.sounds().count("arrow_start"), 2);
}

TEST(OsmirDuel, AHitInTheAirSendsTheBossOnAndStraightBack) {
    support::TestGame game({.entry = DUEL});
    // The first click strikes the boss at his place, 132 177, and starts a jump. The second meets
    // him in the air past x 200, and he must still land at 510 247 before he stands at 132 177
    // again.
    game.play(R"(until el_j14_boss.in_mc.label = stand
                 click 132 120
                 until el_j14_boss.in_mc.label = jump
                 until el_j14_boss.x > 200
                 click 440 150
                 until el_j14_boss.in_mc.label = jump_boom within 1
                 until el_j14_boss.in_mc.label = boom
                 expect el_j14_boss near 510 247 by 1
                 until el_j14_boss.in_mc.label = stand
                 expect el_j14_boss near 132 177 by 1)");
}

TEST(OsmirDuel, TheTenthHitBringsTheBossDownAndRoutsTheNinjas) {
    support::TestGame game({.entry = DUEL});
    // The choice is made anew every quarter of a second: the boss comes first whenever he stands,
    // then a ninja within 100 of 130 464, and otherwise the shot goes to the far side at 540 435.
    game.play(R"(while el_j14_boss.in_mc.label != gives_camera
                   if el_j14_boss.in_mc.label = stand
                     click el_j14_boss +0 -55
                   else if any ninja_mc near 130 464 by 100
                     click 100 435
                   else
                     click 540 435
                   end
                   wait 0.25
                 end
                 expect el_j14_boss.y = 464 and not won)");
    // One flicker for each hit, so the count proves that he fell at the tenth and not before.
    EXPECT_EQ(game.sounds().count("boss_flickering_j"), 10);
    EXPECT_TRUE(game.holds("every ninja_mc.in_mc.label = go"));

    game.play("until entry = 19 within 6");
    EXPECT_EQ(game.sounds().count("music_coda_j"), 1);
    EXPECT_EQ(*kibbo::Cocos::BOOM_SOUND, "arrow_finish");
    EXPECT_EQ(*kibbo::Cocos::MAX_Y_SOUND, "");
}

}  // namespace
