#include "platform/native/mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr std::size_t MAX_VOICES = 48;
/// The most that a gain changes from one sample to the next: from 1 to 0 in 10 ms.
constexpr float GLIDE = 100.0F / Mixer::SAMPLE_RATE;
/// Peaks up to this level pass untouched; louder ones are eased into the room that is left.
constexpr float KNEE = 0.8F;
constexpr float CEILING = 0.99F;
/// The limiter lets go with a time constant of 0.2 s.
constexpr float RELEASE = 1 - 5.0F / Mixer::SAMPLE_RATE;

StereoSample narrowed(engine::Gains gains) {
    return {static_cast<float>(gains.left), static_cast<float>(gains.right)};
}

float glided(float gain, float target) {
    return std::clamp(target, gain - GLIDE, gain + GLIDE);
}

}  // namespace

void Mixer::start(const engine::Voice& voice) {
    Playback playback;
    playback.stream = VorbisStream::open(assets_.read("sounds/" + voice.clip + ".ogg").value_or(""));
    if (!playback.stream) return;
    playback.position = std::clamp(std::lround(voice.offset * SAMPLE_RATE), 0L, playback.stream->length());
    playback.passesLeft = voice.loops;
    playback.targets = narrowed(voice.gains);
    // A clip begins in silence and keeps its attack; its middle has to be faded into.
    if (playback.position == 0) playback.gains = playback.targets;

    const std::lock_guard lock(mutex_);
    if (playbacks_.size() < MAX_VOICES) playbacks_.emplace(voice.id, std::move(playback));
}

void Mixer::setGains(engine::VoiceId id, engine::Gains gains) {
    const std::lock_guard lock(mutex_);
    const auto found = playbacks_.find(id);
    if (found == playbacks_.end() || found->second.stopping) return;
    Playback& playback = found->second;
    playback.targets = narrowed(gains);
    // Nothing has been heard yet, so there is nothing to glide from.
    if (!playback.begun && playback.position == 0) playback.gains = playback.targets;
}

void Mixer::stop(engine::VoiceId id) {
    setGains(id, {0, 0});
    const std::lock_guard lock(mutex_);
    const auto found = playbacks_.find(id);
    if (found == playbacks_.end()) return;
    found->second.stopping = true;
    if (found->second.over()) playbacks_.erase(found);
}

void Mixer::mix(std::span<StereoSample> out) {
    std::fill(out.begin(), out.end(), StereoSample{});
    const std::lock_guard lock(mutex_);
    for (auto& [id, playback] : playbacks_) add(playback, out);
    std::erase_if(playbacks_, [](const auto& entry) { return entry.second.over(); });
    limit(out);
}

void Mixer::add(Playback& playback, std::span<StereoSample> out) {
    const long length = playback.stream->length();
    playback.begun = true;
    while (!out.empty() && !playback.over()) {
        const long count = std::min(static_cast<long>(out.size()), length - playback.position);
        // A muted sound keeps its place without being decoded, so a paused game costs nothing.
        if (!playback.muted()) {
            decoded_.resize(count);
            playback.stream->read(playback.position, decoded_);
            StereoSample& gains = playback.gains;
            for (long i = 0; i < count; ++i) {
                gains = {glided(gains.left, playback.targets.left), glided(gains.right, playback.targets.right)};
                out[i].left += decoded_[i].left * gains.left;
                out[i].right += decoded_[i].right * gains.right;
            }
        }
        out = out.subspan(count);
        playback.position += count;
        if (playback.position == length) {
            playback.position = 0;
            --playback.passesLeft;
        }
    }
}

void Mixer::limit(std::span<StereoSample> out) {
    constexpr float ROOM = CEILING - KNEE;
    for (StereoSample& sample : out) {
        peak_ = std::max({peak_ * RELEASE, std::abs(sample.left), std::abs(sample.right), KNEE});
        if (peak_ == KNEE) continue;
        const float gain = (KNEE + ROOM * std::tanh((peak_ - KNEE) / ROOM)) / peak_;
        sample = {sample.left * gain, sample.right * gain};
    }
}

}  // namespace platform
