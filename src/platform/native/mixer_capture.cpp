/*
 * Passes each sound command to both the recording and a mixer, but first mixes up to the present,
 * so that the command takes effect at its own moment in the samples.
 */
#include "platform/native/mixer_capture.h"

#include "engine/runtime.h"

namespace platform {

void MixerCapture::start(const engine::Voice& voice) {
    catchUp();
    RecordingOutput::start(voice);
    mixer_.start(voice);
}

void MixerCapture::setGains(engine::VoiceId id, engine::Gains gains) {
    catchUp();
    RecordingOutput::setGains(id, gains);
    mixer_.setGains(id, gains);
}

void MixerCapture::stop(engine::VoiceId id) {
    catchUp();
    RecordingOutput::stop(id);
    mixer_.stop(id);
}

std::vector<StereoSample> MixerCapture::take() {
    catchUp();
    return std::exchange(samples_, {});
}

void MixerCapture::catchUp() {
    const long due = std::lround((engine::now() - engine::Clock::START_MS) / 1000 * Mixer::SAMPLE_RATE);
    // At 500 ms `due` is 22,050; if 11,025 samples were mixed before, 11,025 more follow.
    const long count = due - std::exchange(mixed_, due);
    if (count <= 0) return;
    samples_.resize(samples_.size() + count);
    mixer_.mix(std::span(samples_).last(count));
}

}  // namespace platform
