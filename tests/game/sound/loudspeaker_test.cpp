/*
 * Runs scripts in a game that mixes its sound, and measures the samples: silence is a peak of
 * exactly 0, sound a peak above a small threshold.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace kibbo {
namespace {

/// The peak of what the loudspeaker plays during a script.
float peakDuring(support::TestGame& game, const char* script) {
    // Drops the samples gathered so far, so that the peak covers this script alone. If the script
    // yields no samples, the peak stays 0.
    game.takeSamples();
    game.play(script);
    float peak = 0;
    for (const platform::StereoSample& sample : game.takeSamples()) {
        peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
    }
    return peak;
}

TEST(Loudspeaker, PlaysTheMusicAndFallsSilentDuringAPause) {
    support::TestGame game(
        {.level = R"(<world backFrame="39" title="quiet" music="music_loop_j"/>)", .mixSound = true});
    EXPECT_GT(peakDuring(game, "wait 3"), 0.05);
    game.play("click btnPause_new \n until paused \n wait 0.1");
    EXPECT_EQ(peakDuring(game, "wait 2"), 0);
    EXPECT_GT(peakDuring(game, "click btnPlay \n wait 2"), 0.05);
}

TEST(Loudspeaker, PlaysAButtonsClick) {
    // Declared before the game, which gets its address, so that it is destroyed after the game.
    engine::MemoryStorage storage;
    engine::Store saved(storage, "3Rezure_4_game");  // as the switches panel leaves it, with the music off
    saved.setFlag("music", false);
    saved.setFlag("sound", true);
    support::TestGame game({.level = "<aBlock/>", .storage = &storage, .mixSound = true});
    game.play("wait 1");
    EXPECT_EQ(peakDuring(game, "wait 1"), 0);
    EXPECT_GT(peakDuring(game, "press btnPause_new \n wait 0.3"), 0.005);
}

}  // namespace
}  // namespace kibbo
