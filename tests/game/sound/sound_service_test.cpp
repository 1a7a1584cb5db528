/*
 * Drives the game's sound on a clock that moves by hand, with a made-up bank of clips and an
 * output that records voices. A request string goes to the game, which combines it with its row of
 * the sound table and opens a channel in the runtime. The tests then read the returned handle, the
 * open channels and the recorded voices. A stopped sound loses its channel but its voice stays on
 * record, so voice counts add up over a whole test.
 */
#include "game/frame/sound_service.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/assets/asset_source.h"
#include "engine/audio/recording_output.h"
#include "engine/display/stage.h"
#include "game/frame/base_game.h"
#include "game/frame/music_parts.h"
#include "game/frame/sound_request.h"
#include "game/frame/water_bulbs_sound.h"

namespace kibbo {
namespace {

/// Every clip of the table but "duck_f", each two seconds long.
class Bank : public AssetSource {
    // Ignores the path and answers with the same index each time, a line for each row, such as
    // "bird_loop 2". Rows that share a clip repeat its line.
    std::optional<std::string> read(const std::string&) override {
        std::string index;
        for (const auto& [name, value] : QuestData::Sounds()) {
            if (name != "duck_f") index += SoundRequest::parse(value).name + " 2\n";
        }
        return index;
    }
};

class Sound : public testing::Test {
protected:
    Sound() { run.stage().addChild(game); }

    void frames(int count) {
        while (count-- > 0) run.advanceFrame();
    }

    // The runtime is given the addresses of the bank and the speaker, so both must be declared
    // before it to outlive it.
    Bank bank;
    RecordingOutput speaker;
    Runtime run{{.assets = &bank, .audio = &speaker}, 650, 500, 1};
    Ref<BaseGame> game = make<BaseGame>();
};

TEST(QuestData, HoldsEverySoundAndLanguage) {
    std::set<std::string> clips;
    for (const auto& [name, value] : QuestData::Sounds()) clips.insert(SoundRequest::parse(value).name);
    // There are more rows than clips because some rows name the same clip.
    EXPECT_EQ(QuestData::Sounds().size(), 503u);
    EXPECT_EQ(clips.size(), 496u);

    std::set<std::string> captions;
    for (std::string_view language : QuestData::LANGUAGES) {
        QuestData::lang = language;
        captions.insert(QuestData::text("rate_us"));
    }
    EXPECT_EQ(captions.size(), 12u);

    // Some codes differ from the system's own, and an unlisted or empty one falls back to "en".
    // The last pair also leaves the shared language at "en".
    for (const auto& [system, language] :
         {std::pair{"zh-TW", "cn"}, {"ca", "es"}, {"kk", "ru"}, {"tr", "tu"}, {"ja", "jp"}, {"it", "en"}, {"", "en"}}) {
        QuestData::detectLanguage(system);
        EXPECT_EQ(QuestData::lang, language) << system;
    }
}

TEST_F(Sound, ARequestCombinesWithItsRow) {
    struct Case {
        const char* request;
        // On this stage, 650 wide, 0 pans to -1 and 650 to 1, overriding the request's pan.
        // Without a place the request's own pan counts.
        std::optional<double> x;
        const char* clip;
        double delayMs, volume, offset, pan;
    };
    // The row contributes too: a volume of 0.7 comes out as 1.4, an offset of 0.1 as 0.28 and a
    // delay of 0.2 s as 500 ms. The last case is malformed: the later vol wins and is read up to
    // its second "=", while the unknown key and the offset that is no number are ignored.
    const Case cases[] = {
        {"bird_loop offset=0.5 vol=0.7", {}, "bird_loop", 0, 1.4, 0.5, 0},
        {"water_splash offset=0.1 pan=0.5", 0, "water_splash", 0, 1, 0.28, -1},
        {"water_splash1 delay=0.2", 650, "water_splash1", 500, 1, 0, 1},
        {"water_splash1_now", {}, "water_splash1", 0, 1, 0, 0},
        {"click_sound  vol=3 vol=0.2=9 other=1 offset=soon pan=-0.5", {}, "click_sound", 0, 0.2, 0, -0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        // An empty request stops the previous case's sound, so that the single channel counted
        // below is this case's.
        game->playSound("");
        game->playSound(c.request, c.x);
        if (c.delayMs > 0) {
            run.advance(c.delayMs - 1);
            EXPECT_TRUE(run.audio.channels().empty());
            run.advance(1);
        }
        ASSERT_EQ(run.audio.channels().size(), 1u);
        const SoundChannel& channel = *run.audio.channels()[0];
        EXPECT_EQ(channel.clip(), c.clip);
        EXPECT_DOUBLE_EQ(channel.volume(), c.volume);
        EXPECT_DOUBLE_EQ(channel.pan(), c.pan);
        EXPECT_DOUBLE_EQ(speaker.voices.back().offset, c.offset);
    }
}

TEST_F(Sound, UnknownNamesMissingClipsAndAStoppedGamePlayNothing) {
    EXPECT_FALSE(game->playSound("null"));
    // This name has a row in the table, but the bank holds no clip for it.
    EXPECT_FALSE(game->playSound("duck_f"));
    EXPECT_FALSE(game->playMusic("null"));

    run.stage().setFrameRate(0);
    SoundHandle loop = game->playStopLoop(true, nullptr, "fire_loop");
    EXPECT_TRUE(speaker.voices.empty());

    run.stage().setFrameRate(24);
    // The first call starts the loop. The second is handed the running loop and must not open
    // another channel, and the loop outlasts its two-second clip.
    loop = game->playStopLoop(true, loop, "fire_loop");
    loop = game->playStopLoop(true, loop, "fire_loop");
    run.advance(60'000);
    EXPECT_EQ(run.audio.channels().size(), 1u);
    EXPECT_FALSE(game->playStopLoop(false, loop, "fire_loop"));
    EXPECT_TRUE(run.audio.channels().empty());
}

TEST_F(Sound, OnlyTheAmbienceAndTheMusicOutliveAStopOfAll) {
    constexpr SoundMode AMBIENCE{.loop = true, .ambience = true};
    const SoundHandle forest = game->playSound("fon_forest_stereo", {}, AMBIENCE);
    // This request gets the handle that is already playing, whereas the one for "fon_see_stereo"
    // below ends it.
    EXPECT_EQ(game->playSound("fon_tribe_stereo", {}, AMBIENCE), forest);
    game->playMusic("music_loop_j", {.loop = true});
    game->playSound("fire_loop", {}, {.loop = true});
    game->playSound("kibb_loser1");

    game->playSound("");
    run.advance(1000);
    EXPECT_EQ(run.audio.channels().size(), 2u);
    // The stop also cancels a sound that has not started yet, so no voice of it is ever recorded.
    EXPECT_EQ(speaker.count("kibb_loser1"), 0);
    EXPECT_TRUE(forest->isPlay());

    game->playSound("fon_see_stereo", {}, AMBIENCE);
    EXPECT_FALSE(forest->isPlay());
}

TEST_F(Sound, EachSoundGetsItsOwnVolumeBack) {
    const SoundHandle quiet = game->playSound("fire_loop vol=0.5");
    game->is_sound = false;
    const SoundHandle delayed = game->playSound("fire_loop vol=2 delay=0.5");
    game->stopSounds(true);
    // Muting twice must not store the muted 0 as the volume to give back. The delayed sound then
    // starts while muted, and has to start silent.
    game->stopSounds(true);
    run.advance(600);
    for (const Voice& voice : speaker.voices) EXPECT_EQ(voice.gains, (Gains{0, 0}));

    game->resumeSoundsVolume();
    EXPECT_EQ(quiet->vol(), 0.5);
    EXPECT_EQ(delayed->vol(), 2);

    // The calls do not simply compound: from 2, three halvings give 1, 1 and 0.5, not 0.25.
    for (double expected : {1.0, 1.0, 0.5}) {
        delayed->multVol(0.5);
        EXPECT_EQ(delayed->vol(), expected);
    }
}

TEST_F(Sound, OneTrackPlaysAtATimeAndComesBackWithoutItsDelay) {
    const SoundHandle coda = game->playMusic("music_coda_j delay=1.5");
    EXPECT_FALSE(coda->isPlay());
    run.advance(1500);
    // A second track is refused while one is playing.
    EXPECT_FALSE(game->playMusic("music_loop_j"));

    game->stopMusic();
    game->is_music = false;
    // The same handle comes back and plays at once, despite the delay in the request. With the
    // music off it runs at volume 0, ready to be turned up again.
    EXPECT_EQ(game->playMusic("music_coda_j delay=1.5"), coda);
    EXPECT_TRUE(coda->isPlay());
    EXPECT_EQ(coda->vol(), 0);
    game->resumeMusicVolume();
    EXPECT_EQ(coda->vol(), 1);
}

TEST_F(Sound, AFadeEndsInItsEventOnlyAfterAWholeNumberOfFrames) {
    int faded = 0;
    game->listen(BaseGame::MUSIC_FADED, game.get(), [&] { ++faded; });
    const SoundHandle track = game->playMusic("music_loop_j", {.loop = true});
    // Half a second is 12 frames. The volume after frame n is (11 - n) / 12, so it reaches 0 on
    // frame 11, and the event follows on frame 12.
    game->musicFadeOut(0.5);
    frames(1);
    EXPECT_DOUBLE_EQ(track->vol(), 10.0 / 12);
    frames(10);
    EXPECT_EQ(track->vol(), 0);
    EXPECT_EQ(faded, 0);
    frames(1);
    EXPECT_EQ(faded, 1);

    game->stopMusic();
    game->playMusic("music_loop_j", {.loop = true});
    // 0.6 s is 14.4 frames, not a whole number, so this fade brings no second event.
    game->musicFadeOut(0.6);
    frames(2);
    EXPECT_GT(track->vol(), 0.5);
    game->stopMusic(true);
    frames(1);
    EXPECT_EQ(track->vol(), 0) << "a muted track stays muted";
    frames(100);
    EXPECT_EQ(faded, 1);
}

TEST_F(Sound, APlaylistGoesOnWhileThereIsAChoice) {
    const auto endless =
        make<MusicParts>(MusicQueue{{"music_short_j1", "music_short_j2"}, {{0, 1}, {0, 1}}, {0}}, *game);
    // Clips of two seconds start at 0, 2 and so on up to 38 s, which makes 20 voices.
    run.advance(39'000);
    EXPECT_EQ(speaker.voices.size(), 20u);
    EXPECT_GT(speaker.count("music_short_j2"), 0);
    game->stopMusic();

    const auto single = make<MusicParts>(QuestData::MusicQueues().at("music_comix"), *game);
    run.advance(10'000);
    // One more voice in ten seconds: this queue plays a single clip, and the stopped playlist adds
    // none.
    EXPECT_EQ(speaker.voices.size(), 21u);
}

TEST_F(Sound, BubblesRepeatUntilSwitchedOff) {
    const auto bubbles = make<WaterBulbsSound>(144, 8.4, 2);
    bubbles->setBulbsSound(true);
    run.advance(2 * 8400 + 1000);
    EXPECT_EQ(speaker.count("water_bulbs"), 2);
    // The place, 144, lies left of the stage's middle at 325, so the left side is louder.
    EXPECT_GT(speaker.voices[0].gains.left, speaker.voices[0].gains.right);
    bubbles->setBulbsSound(false);
    run.advance(60'000);
    EXPECT_EQ(speaker.count("water_bulbs"), 2);
}

}  // namespace
}  // namespace kibbo
