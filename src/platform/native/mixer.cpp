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
/// What the shared clips that were played lately, and that no voice plays now, may hold between them, so that a sound
/// that comes again is not decoded again: a dozen short effects, or a short loop. Memory is tight.
constexpr std::size_t RECENT_BYTES = 512 << 10;
/// What a shared clip decodes at a time, so that a voice that starts far into one needs no large buffer.
constexpr long DECODED_AT_A_TIME = 4096;

StereoSample narrowed(engine::Gains gains) {
    return {static_cast<float>(gains.left), static_cast<float>(gains.right)};
}

float glided(float gain, float target) {
    return std::clamp(target, gain - GLIDE, gain + GLIDE);
}

/// Adds a source, whose sample i is `sampleAt(i)`, to `out`, while its gains glide towards their targets.
template <class SampleAt>
void blend(StereoSample& gains, StereoSample targets, std::span<StereoSample> out, SampleAt sampleAt) {
    std::size_t i = 0;
    for (; i < out.size() && (gains.left != targets.left || gains.right != targets.right); ++i) {
        gains = {glided(gains.left, targets.left), glided(gains.right, targets.right)};
        const StereoSample sample = sampleAt(i);
        out[i].left += sample.left * gains.left;
        out[i].right += sample.right * gains.right;
    }
    // Mostly the gains have arrived, and gliding would change nothing.
    for (; i < out.size(); ++i) {
        const StereoSample sample = sampleAt(i);
        out[i].left += sample.left * targets.left;
        out[i].right += sample.right * targets.right;
    }
}

}  // namespace

Mixer::SharedClip::SharedClip(std::unique_ptr<VorbisStream> stream)
    : stream_(std::move(stream)),
      length_(stream_->length()),
      channels_(stream_->channels()),
      bytes_(length_ * channels_ * sizeof(float)) {
    samples_.reserve(length_ * channels_);
}

const float* Mixer::SharedClip::samplesFrom(long from, long to, std::vector<StereoSample>& scratch) {
    while (decoded_ < to) {
        scratch.resize(std::min(to - decoded_, DECODED_AT_A_TIME));
        stream_->read(decoded_, scratch);
        samples_.resize((decoded_ + std::ssize(scratch)) * channels_);
        float* target = samples_.data() + decoded_ * channels_;
        for (const StereoSample& sample : scratch) {
            *target++ = sample.left;
            if (channels_ == 2) *target++ = sample.right;
        }
        decoded_ += std::ssize(scratch);
    }
    // Its voices need it no more.
    if (decoded_ == length_) stream_.reset();
    return samples_.data() + from * channels_;
}

std::shared_ptr<Mixer::SharedClip> Mixer::sharedClip(const std::string& clip, std::unique_ptr<VorbisStream>& stream) {
    const auto named = [&](const auto& entry) { return entry.first == clip; };
    if (const auto found = std::find_if(recent_.begin(), recent_.end(), named); found != recent_.end()) {
        recent_.splice(recent_.begin(), recent_, found);
        return found->second;
    }
    stream = VorbisStream::open(assets_.read("sounds/" + clip + ".ogg").value_or(""));
    if (!stream || stream->length() > LONGEST_SHARED) return nullptr;
    recent_.emplace_front(clip, std::make_shared<SharedClip>(std::move(stream)));
    // A clip that a voice plays is kept by the voice anyway, and costs the budget nothing.
    std::size_t idleBytes = 0;
    for (auto entry = std::next(recent_.begin()); entry != recent_.end();) {
        if (entry->second.use_count() > 1) {
            ++entry;
            continue;
        }
        idleBytes += entry->second->bytes();
        entry = idleBytes > RECENT_BYTES ? recent_.erase(entry) : std::next(entry);
    }
    return recent_.front().second;
}

void Mixer::start(const engine::Voice& voice) {
    Playback playback;
    playback.shared = sharedClip(voice.clip, playback.stream);
    if (!playback.shared && !playback.stream) return;
    playback.position = std::clamp(std::lround(voice.offset * SAMPLE_RATE), 0L, playback.length());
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
    const long length = playback.length();
    playback.begun = true;
    while (!out.empty() && !playback.over()) {
        const long count = std::min(static_cast<long>(out.size()), length - playback.position);
        // A muted sound keeps its place without being decoded, so a paused game costs nothing.
        if (!playback.muted()) addPart(playback, out.first(count));
        out = out.subspan(count);
        playback.position += count;
        if (playback.position == length) {
            playback.position = 0;
            --playback.passesLeft;
        }
    }
}

void Mixer::addPart(Playback& playback, std::span<StereoSample> out) {
    const long end = playback.position + std::ssize(out);
    if (!playback.shared) {
        decoded_.resize(out.size());
        playback.stream->read(playback.position, decoded_);
        blend(playback.gains, playback.targets, out, [this](std::size_t i) { return decoded_[i]; });
    } else if (const float* samples = playback.shared->samplesFrom(playback.position, end, decoded_);
               playback.shared->mono()) {
        blend(playback.gains, playback.targets, out, [samples](std::size_t i) {
            return StereoSample{samples[i], samples[i]};
        });
    } else {
        blend(playback.gains, playback.targets, out, [samples](std::size_t i) {
            return StereoSample{samples[2 * i], samples[2 * i + 1]};
        });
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
