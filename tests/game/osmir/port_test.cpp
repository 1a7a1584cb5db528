/*
 * Checks the port at entry 9: the dragon boat's one escape and its sounds, the ropes and the boat
 * they lower, and the two barrels whose animals hold a hero for a while. The fixture plays the
 * opening first, so each test starts with three idle heroes. Ropes are mostly pulled through their
 * switcher and barrels by clicks, and label, position and sound counts give the result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/mechanisms/switches/physics_switcher.h"
#include "support/test_game.h"

namespace kibbo {
namespace {

class Port : public testing::Test {
protected:
    // Runs before each test, so times and sound counts in the tests include this opening.
    Port() { game.play("until hero.count = 3 \n until idle \n wait 0.6"); }

    // Flips the switcher without sending a hero to it, so the tests for the boat do not depend on
    // the walk to the rope.
    void pull(const std::string& rope) { game.get<PhysicsSwitcher>(rope).changeSwitcherState_(); }

    support::TestGame game{{.entry = 9}};
};

TEST_F(Port, TheDragonBoatGetsAwayOnce) {
    game.wait(25);
    for (const char* sound :
         {"dragon_stone_loop_j", "dragon_wood_j", "ninja_jump_j", "ninja_down_j", "boat_loop_ninja_j"})
        EXPECT_EQ(game.sounds().count(sound), 1) << sound;
}

TEST_F(Port, TheDragonBoatsMotorDiesAwayOverThreeSeconds) {
    const MovieClip& scene = *game.get<PhysicsMovie>("j8_ninja_dragon_boat").myMC->childAt(0)->asClip();
    // Steps to the frame at which the fade is measured from. The game makes 24 ticks a second, so
    // the limit is 15 seconds, or 360 ticks.
    for (int wait = 0; scene.currentFrame() < 193 && wait < 24 * 15; ++wait) game.frames(1);
    ASSERT_EQ(scene.currentFrame(), 193);
    const engine::RecordingOutput& sounds = game.sounds();
    const auto motor = std::find_if(sounds.voices.begin(), sounds.voices.end(),
                                    [](const engine::Voice& voice) { return voice.clip == "boat_loop_ninja_j"; });
    ASSERT_NE(motor, sounds.voices.end());
    // Only the id is kept. More voices may be added while frames run, which could leave the
    // iterator dangling.
    const engine::VoiceId id = motor->id;
    const auto loudness = [&] {
        for (const engine::Voice& voice : sounds.voices) {
            if (voice.id == id) return voice.gains.left + voice.gains.right;
        }
        return 0.0;
    };

    double before = loudness();
    int ticks = 0;
    // Ends when the voice is stopped, or after 100 ticks if it never is. Three seconds at 24 ticks
    // make the 72 expected below.
    for (; !sounds.stopped.contains(id) && ticks < 100; ++ticks) {
        game.frames(1);
        // The loudness must drop on every tick, so a fade in coarse steps, or one that pauses,
        // fails too.
        EXPECT_LT(loudness(), before) << "tick " << ticks;
        before = loudness();
    }
    EXPECT_EQ(ticks, 72);
}

TEST_F(Port, OnlyTheSecondRopeLowersTheBoatAndOnlyOnce) {
    // Neither this rope nor the bare click on the second may bring the boat within four seconds.
    pull("j8_switch#1");
    game.play("click j8_switch#2 \n wait 4 \n expect j8_boat gone");
    // The first pull lowers the boat; the other two must neither add a second one nor repeat its
    // sounds.
    for (int pulls = 0; pulls < 3; ++pulls) {
        pull("j8_switch#2");
        game.wait(2);
    }
    EXPECT_TRUE(game.holds("j8_boat.count = 1"));
    EXPECT_EQ(game.sounds().count("boat_fall_j"), 1);
    EXPECT_EQ(game.sounds().count("boat_water_j"), 1);
}

TEST_F(Port, TheBoatCarriesEverybodyOff) {
    pull("j8_switch#2");
    // Only vividIlim is sent aboard, yet all the heroes must be on the boat and moving off with it
    // after the win.
    game.play(R"(until j8_boat exists
                 click vividIlim
                 click 600 420
                 until won
                 wait 1.2
                 expect j8_boat.x > 620 and every hero.x > j8_boat.x and every hero.y < 430)");
}

TEST_F(Port, WithoutTheBoatTheGateKeepsThemFromTheSea) {
    // The click lies at 592, but without the boat nobody may get as far as 380.
    game.play("click vividIlim \n click 592 420 \n wait 8 \n expect every hero.x < 380 and not lost");
}

TEST_F(Port, TheOctopusTakesTheNearestHeroAndGivesHimBack) {
    // Big, who leads the others up to it, is the nearest; the click goes to the barrel's side clear of him.
    game.play(R"(click kibboBig
                 click 145 425
                 until idle
                 click j8_barrel_octopus -24 0
                 expect j8_barrel_octopus.in_mc.label = kibboBig_in
                 until kibboBig hidden within 2
                 until kibboBig visible within 5
                 expect kibboBig near 120 405 by 3
                 wait 1.5
                 click kibboBig
                 click 260 425
                 until kibboBig.x > 200 within 3)");
    // Big goes back to about where he was put down, and the barrel must end up switched on again.
    game.play("until idle \n click kibboBig \n click 120 428 \n until idle \n wait 0.6");
    EXPECT_TRUE(game.get<PhysicsSwitcher>("j8_barrel_octopus").isSwitcherOn());
}

TEST_F(Port, TheDolphinPlaysWithMiniAlone) {
    auto& barrel = game.get<PhysicsSwitcher>("j8_barrel");
    // Exactly one entry is allowed here, which goes with the test's claim that the barrel is for
    // one hero alone.
    ASSERT_EQ(barrel.checkSwitchWith.size(), 1u);
    game.play(R"(click kibboMini
                 click 280 425
                 until idle
                 wait 0.6
                 click j8_barrel +14 -14
                 expect kibboMini near 284 420 by 2
                 click kibboBig
                 click 60 425
                 wait 3
                 expect kibboMini near 284 420 by 2 and kibboMini.state = wait
                 until kibboMini.state = stand within 1.5
                 wait 0.7)");
    // She was held at 284 420 while Big walked off, and the dolphin was heard once for the whole
    // visit.
    EXPECT_EQ(game.sounds().count("dolphin_j"), 1);
    EXPECT_TRUE(barrel.isSwitcherOn());

    // Once the dolphin has done, she is one of the group again, and comes up to Big, whom the other barrel stops.
    game.play("click kibboBig \n click 120 425 \n until idle \n expect kibboMini near kibboBig by 60");
}

}  // namespace
}  // namespace kibbo
