#include "platform/native/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

namespace platform {
namespace {

using Samples = std::vector<StereoSample>;

constexpr int SECOND = Mixer::SAMPLE_RATE;
constexpr float AMPLITUDE = 0.5F;
/// The steepest step of the tone by itself is 0.007; cutting it off would make one of up to 0.5.
constexpr float SMOOTH = 0.03F;

/// A file made by sox from the given arguments.
std::string makeSound(const std::string& arguments) {
    FILE* sox = popen(("sox -r 44100 -n -t ogg -C 9 " + arguments).c_str(), "r");
    std::string bytes;
    for (int c = 0; (c = std::fgetc(sox)) != EOF;) bytes += static_cast<char>(c);
    pclose(sox);
    return bytes;
}

float peakOf(std::span<const StereoSample> samples, float StereoSample::*side = &StereoSample::left) {
    float peak = 0;
    for (const StereoSample& sample : samples) peak = std::max(peak, std::abs(sample.*side));
    return peak;
}

float steepestStepOf(const Samples& samples) {
    float step = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        step = std::max(step, std::abs(samples[i].left - samples[i - 1].left));
    return step;
}

/// One second of a 100 Hz tone.
const std::string& tone() {
    static const std::string bytes = makeSound("- synth 1 sine 100 vol 0.5");
    return bytes;
}

/// What a file decodes to by itself.
Samples decodedOf(const std::string& bytes) {
    const auto stream = VorbisStream::open(bytes);
    Samples samples(stream->length());
    stream->read(0, samples);
    return samples;
}

/// One voice as it should sound: `clip` from `offset` on, at constant gains, from sample `from` of the output until
/// `to`, wrapping round at the clip's end.
struct Heard {
    const Samples& clip;
    long offset;
    long from;
    long to;
    StereoSample gains = {1, 1};
};

struct MixerTest : testing::Test, engine::AssetSource {
    std::optional<std::string> read(const std::string& path) override {
        if (path == "sounds/tone.ogg") return tone();
        if (path == "sounds/torn.ogg") return tone().substr(0, 100);
        const auto found = extraClips.find(path);
        if (found != extraClips.end()) return found->second;
        return std::nullopt;
    }

    /// Mixes in a device's portions, and gives what was added to `heard`.
    Samples hear(int count) {
        Samples samples(count);
        for (int at = 0; at < count; at += 1024) mixer.mix(std::span(samples).subspan(at, std::min(1024, count - at)));
        heard.insert(heard.end(), samples.begin(), samples.end());
        return samples;
    }

    /// The largest difference between `heard` and the sum of the voices, over samples `from` to `to`.
    float largestDifference(const std::vector<Heard>& voices, long from, long to) const {
        float largest = 0;
        for (long at = from; at < to; ++at) {
            StereoSample expected;
            for (const Heard& voice : voices) {
                if (at < voice.from || at >= voice.to) continue;
                const StereoSample sample = voice.clip[(voice.offset + at - voice.from) % std::ssize(voice.clip)];
                expected.left += sample.left * voice.gains.left;
                expected.right += sample.right * voice.gains.right;
            }
            largest = std::max(
                {largest, std::abs(heard.at(at).left - expected.left), std::abs(heard.at(at).right - expected.right)});
        }
        return largest;
    }

    std::map<std::string, std::string> extraClips;
    Mixer mixer{*this};
    Samples heard;
};

/// Float rounding; a sample out of place differs by far more.
constexpr float SAME = 1e-6F;
/// A voice that begins in the middle of its clip fades in over this many samples.
constexpr long FADE = SECOND / 100;

TEST_F(MixerTest, PlaysFromTheOffsetAndLoopsWithoutASeam) {
    mixer.start({1, "tone", 0.25, 3, {1, 0.5}});
    hear(SECOND * 11 / 4 - 441);
    EXPECT_LT(steepestStepOf(heard), SMOOTH);
    const Samples lastWave = hear(441);
    EXPECT_NEAR(peakOf(lastWave), AMPLITUDE, 0.02);
    EXPECT_NEAR(peakOf(lastWave, &StereoSample::right), AMPLITUDE / 2, 0.02);
    EXPECT_EQ(peakOf(hear(SECOND)), 0);
}

TEST_F(MixerTest, MutingAndStoppingDoNotClickAndAMutedSoundKeepsItsPlace) {
    constexpr int CREST = 441 * 20 + 110;
    mixer.start({1, "tone", 0, 1});
    hear(CREST);
    mixer.setGains(1, {0, 0});
    hear(500);
    EXPECT_EQ(peakOf(hear(441 * 20 - 500)), 0);
    mixer.setGains(1, {1, 1});
    EXPECT_NEAR(hear(441 * 20).back().left, AMPLITUDE, 0.02) << "it is on a crest again";
    mixer.stop(1);
    mixer.setGains(1, {1, 1});
    hear(500);
    EXPECT_EQ(peakOf(hear(500)), 0);
    EXPECT_LT(steepestStepOf(heard), SMOOTH);
}

TEST_F(MixerTest, GainsAboveOneAreLouderYetNothingClips) {
    mixer.start({1, "tone", 0, 9, {1.5, 1.5}});
    EXPECT_NEAR(peakOf(hear(SECOND)), 1.5 * AMPLITUDE, 0.03);
    mixer.start({2, "tone", 0, 9, {6, 6}});
    EXPECT_LT(peakOf(hear(SECOND / 2)), 1);

    double squares = 0;
    for (const StereoSample& sample : hear(SECOND / 4)) squares += sample.left * sample.left;
    EXPECT_NEAR(std::sqrt(squares / (SECOND / 4)), std::sqrt(0.5), 0.04) << "still a sine, not a square";
}

TEST_F(MixerTest, WhatCannotOrShouldNotSoundIsSilent) {
    mixer.start({1, "absent"});
    mixer.start({2, "torn"});
    mixer.start({3, "tone", 5});
    mixer.start({4, "tone"});
    mixer.stop(4);
    mixer.setGains(99, {});
    EXPECT_EQ(peakOf(hear(SECOND / 4)), 0);
}

TEST_F(MixerTest, ShortAndLongClipsSoundAsTheirFilesDecode) {
    const long longest = Mixer::LONGEST_SHARED / SECOND;
    const struct {
        const char* name;
        std::string arguments;
    } cases[] = {
        {"short", "- synth 1 sine 100 vol 0.5"},
        {"short stereo", "-c 2 - synth 1 sine 100 sine 150 vol 0.5"},
        {"long", "- synth " + std::to_string(longest + 1) + " sine 100 vol 0.5"},
    };
    engine::VoiceId id = 0;
    for (const auto& sound : cases) {
        SCOPED_TRACE(sound.name);
        extraClips["sounds/" + std::string(sound.name) + ".ogg"] = makeSound(sound.arguments);
        const Samples clip = decodedOf(extraClips["sounds/" + std::string(sound.name) + ".ogg"]);
        const long start = std::ssize(heard);
        const long end = start + std::ssize(clip) * 2 - SECOND / 4;
        mixer.start({++id, sound.name, 0.25, 2, {1, 0.5}});
        hear(end - start + SECOND / 10);
        const Heard voice{clip, SECOND / 4, start, end, {1, 0.5}};
        EXPECT_LT(largestDifference({voice}, start + FADE, end + SECOND / 10), SAME);
    }
}

TEST_F(MixerTest, VoicesOfOneClipShareItWithoutDisturbingOneAnother) {
    const Samples clip = decodedOf(tone());
    constexpr long SECOND_STARTS = SECOND * 3 / 10;
    constexpr long SECOND_OFFSET = SECOND * 6 / 10;
    constexpr long FIRST_STOPS = SECOND / 2;
    constexpr long SECOND_ENDS = SECOND_STARTS + 2 * SECOND - SECOND_OFFSET;
    constexpr StereoSample HALF{0.5, 0.5};

    mixer.start({1, "tone", 0, 1, {0.5, 0.5}});
    hear(SECOND_STARTS);
    // Further into the clip than the first has been.
    mixer.start({2, "tone", 0.6, 2, {0.5, 0.5}});
    hear(FIRST_STOPS - SECOND_STARTS);
    mixer.stop(1);
    hear(SECOND_ENDS + SECOND / 10 - FIRST_STOPS);

    const Heard first{clip, 0, 0, FIRST_STOPS, HALF};
    const Heard second{clip, SECOND_OFFSET, SECOND_STARTS, SECOND_ENDS, HALF};
    EXPECT_LT(largestDifference({first}, 0, SECOND_STARTS), SAME);
    EXPECT_LT(largestDifference({first, second}, SECOND_STARTS + FADE, FIRST_STOPS), SAME);
    EXPECT_LT(largestDifference({second}, FIRST_STOPS + FADE, SECOND_ENDS + SECOND / 10), SAME);

    // Once more, when no voice plays it.
    const long again = std::ssize(heard);
    mixer.start({3, "tone", 0, 1, {1, 1}});
    hear(SECOND + SECOND / 10);
    EXPECT_LT(largestDifference({{clip, 0, again, again + SECOND}}, again, again + SECOND + SECOND / 10), SAME);
}

}  // namespace
}  // namespace platform
