/*
 * Checks which music and ambience an entry starts, whether they outlast a change of entry, and
 * when birds call over a forest. startIn writes the given attributes into the entries from 2
 * onwards, empties the record of voices and starts the application, so the record then holds the
 * sounds of this start alone. next skips to the following entry. Where a sound must go on or stop,
 * a test holds its SoundHandle from before the change and asks that handle afterwards.
 */
#include <gmock/gmock.h>

#include "game/level/work_zone.h"
#include "support/app_rig.h"

namespace kibbo {
namespace {

class LevelMusic : public testing::Test, public AppRig {
protected:
    /// Starts at entry 2 of the part; each text is the attributes of one entry from there on.
    void startIn(const std::vector<std::string>& entries, int part = 4) {
        speaker.voices.clear();
        options.partNo = part;
        options.entry = 2;
        for (std::size_t i = 0; i < entries.size(); ++i) options.levelXml[2 + i] = "<world " + entries[i] + "/>";
        start();
    }

    static void next() {
        const Dispatch dispatch;
        WorkZone::iAm->onSkip();
    }
};

TEST_F(LevelMusic, AnEntryNamesItsTrackOrItsBackgroundDoes) {
    // An empty expectation means that no voice at all may start. A comic loses the track of its
    // background, as 87 shows, but keeps one that it names. Looping does not follow from the clip
    // alone: music_loop_j loops when background 88 brings it and plays once when the entry on 79
    // names it.
    const std::pair<const char*, const char*> cases[] = {
        {"backFrame='87'", "music_tamagochi_j looped"},
        {"backFrame='88'", "music_loop_j looped"},
        {"backFrame='19'", ""},
        {"backFrame='63'", ""},
        {"backFrame='87' comix='true'", ""},
        {"backFrame='87' music='music_coda_j'", "music_coda_j"},
        {"backFrame='75' comix='true' music='music_menu_loop_j'", "music_menu_loop_j looped"},
        {"backFrame='79' music='music_loop_j vol=0.5'", "music_loop_j"},
        // Brinna's comics name their shanty, which plays once: a comic ends before it does.
        {"backFrame='75' comix='true' music='music_comix'", "music_track_loop_stereo"},
    };
    for (const auto& [entry, expected] : cases) {
        startIn({entry});
        std::string heard;
        // A second voice would run its name on after the first and match no expectation, so this
        // also proves that a single track sounds.
        for (const Voice& voice : speaker.voices) heard += voice.clip + (voice.loops > 1 ? " looped" : "");
        EXPECT_EQ(heard, expected) << entry;
    }
}

TEST_F(LevelMusic, EachAttemptAtAnyOtherLevelDrawsAShortTrackOfItsPart) {
    struct Case {
        int part;
        const char* entry;
        std::vector<std::string> tracks;
    };
    const Case cases[] = {
        {1,
         "backFrame='5'",
         {"music_track_shot1", "music_track_shot2", "music_track_shot3", "music_track_shot4", "music_track_shot5",
          "music_track_shot6"}},
        {2,
         "backFrame='26'",
         {"music_track_shot1", "music_track_shot2", "music_track_shot3", "music_track_shot4", "music_track_shot5",
          "music_track_shot6"}},
        {4,
         "backFrame='79'",
         {"music_short_j1", "music_short_j2", "music_short_j3", "music_short_j4", "music_short_j5"}},
    };
    for (const Case& c : cases) {
        startIn({c.entry}, c.part);
        std::set<std::string> drawn;
        // If six tracks are equally likely, sixty draws miss a given one with a chance of
        // (5/6)^60, about 0.002 percent.
        for (int attempt = 0; attempt < 60; ++attempt) {
            const SoundHandle track = game().music;
            ASSERT_TRUE(track) << "part " << c.part;
            drawn.insert(track->sound_str);
            stage().keyDown(KeyboardEvent('R'));
            // A restart may keep the same sound, but a different one must have silenced the old,
            // or two tracks would play together.
            EXPECT_TRUE(track == game().music || !track->isPlay());
        }
        // The set is sorted, so the lists of tracks must be in alphabetical order.
        EXPECT_THAT(drawn, testing::ElementsAreArray(c.tracks)) << "part " << c.part;
    }
}

TEST_F(LevelMusic, AnAmbienceGoesOnIntoTheNextEntryOnlyWhenThatHasTheSame) {
    startIn({"sound_fon='fon_see_stereo'", "sound_fon='fon_see_stereo'", "sound_fon='fon_river_loop_j'", ""});
    const SoundHandle sea = game().sound_fon;
    next();
    EXPECT_TRUE(sea->isPlay());
    next();
    EXPECT_FALSE(sea->isPlay());
    EXPECT_TRUE(game().sound_fon->isPlay());
    next();
    // An entry without ambience still leaves a handle that can be asked, and it does not play.
    EXPECT_FALSE(game().sound_fon->isPlay());
}

TEST_F(LevelMusic, BirdsCallInAForestEveryThreeToTwelveSecondsUntilItIsLeft) {
    startIn({"sound_fon='fon_forest_stereo'"});
    const auto calls = [this] { return std::pair{speaker.count("bird_scream1"), speaker.count("bird_scream2")}; };
    // One millisecond short of the shortest gap, so neither cry may have been heard.
    wait(2999);
    EXPECT_EQ(calls(), std::pair(0, 0));
    // This makes 120 seconds in all. Gaps of 12 seconds give 10 calls and gaps of 3 give 40, and
    // both cries must keep to that range separately.
    wait(117'001);
    const auto inRange = testing::AllOf(testing::Ge(10), testing::Le(40));
    EXPECT_THAT(calls(), testing::Pair(inRange, inRange));

    const auto before = calls();
    stage().keyDown(KeyboardEvent(key::ESCAPE));
    // Longer than the longest gap of 12 seconds, so a timer that outlived the level would be
    // heard.
    wait(30'000);
    EXPECT_EQ(calls(), before);
}

}  // namespace
}  // namespace kibbo
