/*
 * Tests entry 5, where rolls and falling lamps fell the gangsters. Rolls are put straight into the
 * physics world by a helper or thrown by script from the heap, and after a wait for the physics
 * the checks read wounds, states, sounds and clip frames. The helper works on the world of the
 * running game, so a TestGame must exist before it is called.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/level/physics_world.h"
#include "game/worlds/osmir/sushi_bar/lamp_osmir3.h"
#include "game/worlds/osmir/sushi_bar/mafia_osmir3.h"
#include "support/test_game.h"

namespace {

using namespace kibbo;

constexpr int SUSHI_BAR = 5;

/// Sends a roll off from a point, at metres a second.
PhysicsMovie& fling(Point from, Point velocity) {
    // The caller gets a reference to the new roll, not ownership of it. The speed is not part of
    // the record and is set once the roll exists.
    PhysicsMovie* roll = PhysicsWorld::iAm->addPhysMovie(
        ElementRecord{"j3_roll1", {{"x", std::to_string(from.x)}, {"y", std::to_string(from.y)}, {"myDensity", "1"}}},
        true);
    roll->setVelocity(velocity);
    return *roll;
}

TEST(SushiBar, AnyTouchRaisesTheAlarmButOnlySixRollsFromTheFrontFellAGangster) {
    support::TestGame game({.entry = SUSHI_BAR});
    const auto& boss = game.get<MafiaOsmir3>("j3_mafia1");
    game.wait(2);
    EXPECT_EQ(game.sounds().count("gun1_j"), 0);

    fling({385, 415}, {-8, 0});
    game.wait(2);
    EXPECT_EQ(boss.kDamage, 0);
    EXPECT_TRUE(game.holds("j3_mafia4.state = shoot and j3_chef.in_mc.label = killed"));
    EXPECT_GT(game.sounds().count("gun_dubl2_j"), 0);
    EXPECT_EQ(game.sounds().count("fon_restoraunt_stereo_loop_j"), 1);

    // Odd wounds come from rolls at 6 and even ones at 17, so three of the six are fast, which
    // gives the 3 burst sounds counted below. The wait lets one roll do its work before the next
    // sets off.
    for (int wounds = 1; wounds <= 6; ++wounds) {
        EXPECT_FALSE(boss.killed);
        fling({300, 370}, {wounds % 2 ? 6. : 17., 0});
        game.wait(1.5);
        EXPECT_EQ(boss.kDamage, wounds);
        const MovieClip& hearts = *boss.myMC->clip("wounds_mc");
        EXPECT_EQ(hearts.visible, !boss.killed);
        // The hearts stand on frame 2 after the first wound and on frame 6 after the fifth. The
        // sixth kills and hides them, so there is no frame to check.
        if (!boss.killed) {
            EXPECT_EQ(hearts.currentFrame(), 1 + wounds);
        }
    }
    EXPECT_EQ(boss._frame, "killed");
    EXPECT_EQ(game.sounds().count("mafiosi_dead1_j"), 1);
    EXPECT_EQ(game.sounds().count("hit_apple"), 3) << "only the fast ones burst";
}

TEST(SushiBar, TheVeryFirstClickOnTheHeapTakesAim) {
    support::TestGame game({.entry = SUSHI_BAR});
    game.play("until idle \n click j3_rolls_heap \n expect j3_rolls_heap.label = targetting");
}

TEST(SushiBar, ASlowRollIsLeftLyingOutOfEverybodysWay) {
    support::TestGame game({.entry = SUSHI_BAR});
    PhysicsMovie& roll = fling({280, 380}, {0, 0});
    game.wait(2);
    EXPECT_EQ(game.sounds().count("fall_banana"), 1);
    // After two seconds the body still leads to an element. After four it no longer does, though
    // the roll can still be read and lies near y 420.
    EXPECT_NE(elementOf(*roll.aBody), nullptr);
    game.wait(2);
    EXPECT_EQ(elementOf(*roll.aBody), nullptr);
    EXPECT_NEAR(roll.y(), 420, 2);
}

TEST(SushiBar, LampsTearLooseAndFellGangstersAtABlow) {
    support::TestGame game({.entry = SUSHI_BAR});
    const auto& boss = game.get<MafiaOsmir3>("j3_mafia1");
    auto& overBoss = game.get<LampOsmir3>("j3_lamp[3]");
    fling(overBoss.position() + Point{0, 40}, {0, -4});
    game.wait(0.3);
    EXPECT_FALSE(overBoss.hasFallen());
    EXPECT_EQ(overBoss.myMC->clip("in_mc")->currentFrame(), 2);

    game.play(R"(
        until idle
        click vividIlim
        while j3_mafia1 exists within 20
          click j3_rolls_heap
          click 345 160
          wait 0.6
        end
        wait 1)");
    // Read through the reference taken at the start, because the loop above runs until the tag
    // j3_mafia1 finds nobody.
    EXPECT_EQ(boss._frame, "killed_lamp");
    EXPECT_TRUE(game.holds("j3_lamp.count = 6")) << "he wears the seventh";
    EXPECT_TRUE(game.holds("j3_lamp_cotton_anim.in_mc.frame = 19"));
}

TEST(SushiBar, OnlyJumpingTheTubLosesAndThenTheBarIsQuietAgain) {
    support::TestGame game({.entry = SUSHI_BAR});
    // This roll starts the shooting before the hero walks in, so the five seconds that follow show
    // that being under fire does not lose.
    fling({300, 370}, {17, 0});
    game.play("until idle \n click kibboBig \n click 400 420 \n wait 5");
    ASSERT_TRUE(game.holds("not lost and j3_mafia1.state = shoot"));
    game.play("click selected +50 -90 \n until lost within 6");
    game.wait(8);
    EXPECT_TRUE(game.holds("entry = 5 and j3_mafia1.state = stand and every hero.x < 140"));
}

TEST(SushiBar, TheFinaleRunsOnceAfterTheLastGangster) {
    support::TestGame game({.entry = SUSHI_BAR});
    auto& lamp = game.get<LampOsmir3>("j3_lamp");
    for (const char* tag : {"j3_mafia1", "j3_mafia2", "j3_mafia3"}) game.get<MafiaOsmir3>(tag).die(&lamp);
    game.wait(2);
    EXPECT_EQ(game.sounds().count("ninja_jump_j"), 0);

    // The last gangster is struck twice with no frame in between, and the finale's sounds must
    // still be those of a single run.
    for (int blow = 0; blow < 2; ++blow) game.get<MafiaOsmir3>("j3_mafia4").die(&lamp);
    game.play("until won within 5");
    EXPECT_EQ(game.sounds().count("ninja_jump_j"), 3);
    EXPECT_EQ(game.sounds().count("ninja_window_j"), 1);
}

TEST(SushiBar, AnIdleGangsterVariesHisPauseAndStaysInHisLoop) {
    support::TestGame game({.entry = SUSHI_BAR});
    const MovieClip& idle = *game.get<MafiaOsmir3>("j3_mafia2").ani_mc->get_inner_mc();
    game.wait(1);
    std::set<int> landings;
    for (int frame = 0; frame < 600; ++frame) {
        const int before = idle.currentFrame();
        game.frames(1);
        ASSERT_GE(idle.currentFrame(), 13);
        // Plain playing would go from 27 to 28. What is collected is the frame he jumps to
        // instead, and the set is sorted, so its first and last members are the ones to hold
        // against 30 and 45.
        if (before == 27) landings.insert(idle.currentFrame());
    }
    ASSERT_GT(landings.size(), 4u);
    EXPECT_GE(*landings.begin(), 30);
    EXPECT_LE(*landings.rbegin(), 45);
}

}  // namespace
