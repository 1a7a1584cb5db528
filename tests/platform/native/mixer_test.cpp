#include "platform/native/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace platform {
namespace {

using Samples = std::vector<StereoSample>;

constexpr int SECOND = Mixer::SAMPLE_RATE;
constexpr float AMPLITUDE = 0.5F;
/// The steepest step of the tone by itself is 0.007; cutting it off would make one of up to 0.5.
constexpr float SMOOTH = 0.03F;

/// One second of a 100 Hz tone.
std::string makeTone() {
    FILE* sox = popen("sox -r 44100 -n -t ogg -C 9 - synth 1 sine 100 vol 0.5", "r");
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

struct MixerTest : testing::Test, engine::AssetSource {
    std::optional<std::string> read(const std::string& path) override {
        static const std::string tone = makeTone();
        if (path == "sounds/tone.ogg") return tone;
        if (path == "sounds/torn.ogg") return tone.substr(0, 100);
        return std::nullopt;
    }

    /// Mixes in a device's portions, and gives what was added to `heard`.
    Samples hear(int count) {
        Samples samples(count);
        for (int at = 0; at < count; at += 1024) mixer.mix(std::span(samples).subspan(at, std::min(1024, count - at)));
        heard.insert(heard.end(), samples.begin(), samples.end());
        return samples;
    }

    Mixer mixer{*this};
    Samples heard;
};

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

}  // namespace
}  // namespace platform
