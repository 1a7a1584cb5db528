/*
 * Plays the first entry and checks, from the recorded voices, which tune is heard around given
 * frames of el_comix1J and that neither goes on after a skip. The tests move the game on by script
 * or by single frames and then ask sounding about a clip.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace {

/// Whether the latest start of that clip is still to be heard.
bool sounding(const support::TestGame& game, std::string_view clip) {
    const auto& voices = game.sounds().voices;
    // Searching from the back finds the last start, so earlier voices of the clip do not count. A
    // clip that was never started gives false.
    const auto latest = std::find_if(voices.rbegin(), voices.rend(), [&](const auto& v) { return v.clip == clip; });
    return latest != voices.rend() && !game.sounds().stopped.contains(latest->id);
}

TEST(OsmirComics, TheMusicChangesHalfASecondIntoTheTheft) {
    support::TestGame game({.entry = 1});
    game.play("until el_comix1J.frame = 96");
    EXPECT_TRUE(sounding(game, "music_menu_loop_j"));
    EXPECT_EQ(game.sounds().count("music_loop_j"), 0);

    game.frames(3);
    EXPECT_FALSE(sounding(game, "music_menu_loop_j"));
    EXPECT_TRUE(sounding(game, "music_loop_j"));

    game.play("until entry = 2");
    EXPECT_FALSE(sounding(game, "music_loop_j")) << "the next level has a tune of its own";
}

TEST(OsmirComics, SkippingStopsAComicAndOpensTheNextEntry) {
    for (const bool phone : {false, true}) {
        support::TestGame game({.phone = phone, .entry = 1});
        game.play("until el_comix1J.frame = 76 \n click skip_comix_btn");
        // The time limit ends the loop if the entry never changes, and the check for entry 2 then
        // fails.
        while (game.holds("entry = 1 and time < 8")) {
            ASSERT_TRUE(game.holds("el_comix1J.frame < 86"));
            game.frames(1);
        }
        game.wait(1);
        EXPECT_TRUE(game.holds("entry = 2"));
        EXPECT_FALSE(sounding(game, "music_menu_loop_j") || sounding(game, "music_loop_j"));
    }
}

}  // namespace
