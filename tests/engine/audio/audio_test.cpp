/*
 * Plays two clips, bell of 0.5 s and wind of 2 s, into an output that records, and checks when
 * sounds end and which gains come out. The fixture is itself the asset source, answering every
 * read with the same clip list, and the owner of the listeners.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/asset_source.h"
#include "engine/audio/recording_output.h"
#include "engine/display/stage.h"
#include "engine/runtime.h"

namespace engine {
namespace {

struct AudioTest : testing::Test, AssetSource, Owner {
    std::optional<std::string> read(const std::string&) override { return "bell 0.5\nwind 2\n"; }

    RecordingOutput output;
    Runtime runtime{{.assets = this, .audio = &output}, 650, 500, 1};
    Audio& audio = runtime.audio;
};

TEST_F(AudioTest, ASoundEndsByTheClockEvenWhileFramesStandStill) {
    runtime.stage().setFrameRate(0);
    // The offset shortens only the first loop: 125 ms with 3 loops gives 375 + 500 + 500 = 1375
    // ms. A negative offset counts as 0, and one past the end still completes, after 1 ms.
    const std::pair<PlayOptions, double> cases[] = {
        {{}, 500}, {{.offsetMs = 125, .loops = 3}, 1375}, {{.offsetMs = -300}, 500}, {{.offsetMs = 9000}, 1}};
    for (const auto& [options, lasts] : cases) {
        const double start = now();
        double end = 0;
        audio.play("bell", options)->listen(SOUND_COMPLETE, this, [&] { end = now(); });
        runtime.advance(5000);
        EXPECT_DOUBLE_EQ(end - start, lasts);
    }
    EXPECT_TRUE(audio.channels().empty());
    EXPECT_FALSE(audio.play("no_such_clip"));
}

TEST_F(AudioTest, AStoppedSoundDoesNotComplete) {
    const Ref<SoundChannel> channel = audio.play("wind");
    channel->listen(SOUND_COMPLETE, this, [] { ADD_FAILURE(); });
    channel->stop();
    channel->stop();
    runtime.advance(5000);
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(output.stopped, std::set{output.voices[0].id});
}

TEST_F(AudioTest, VolumePanAndTheGlobalVolumeMakeTheGains) {
    const Ref<SoundChannel> channel = audio.play("wind", {.volume = 3, .pan = 0.5});
    EXPECT_EQ(output.voices[0].gains, (Gains{1.5, 3}));
    channel->setPan(-4);
    audio.setVolume(0.5);
    // Pan is held to -1, so the left gain is 3 × 0.5 = 1.5 and the right is 0. Below, a NaN pan
    // counts as centre and a NaN volume as silence.
    EXPECT_EQ(output.voices[0].gains, (Gains{1.5, 0}));
    channel->setPan(NAN);
    EXPECT_EQ(output.voices[0].gains, (Gains{1.5, 1.5}));
    channel->setVolume(NAN);
    EXPECT_EQ(output.voices[0].gains, (Gains{0, 0}));
}

}  // namespace
}  // namespace engine
