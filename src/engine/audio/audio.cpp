/*
 * Times each playback with the clock and mirrors it to the output, if there is one. play() makes a
 * channel and schedules its end; that end, or an earlier stop(), goes through finish(), which
 * takes the channel off the list. Gains combine the channel's volume with the common one and are
 * sent again when either changes.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/assets/asset_source.h"

namespace engine {

void SoundChannel::stop() {
    if (!playing()) return;
    if (audio_.output_) audio_.output_->stop(id_);
    finish();
}

void SoundChannel::setVolume(double volume) {
    if (std::exchange(volume_, volume) != volume) sendGains();
}

void SoundChannel::setPan(double pan) {
    if (std::exchange(pan_, pan) != pan) sendGains();
}

Gains SoundChannel::gains() const {
    const double product = volume_ * audio_.volume_;
    // A negative, infinite or NaN product counts as silence.
    const double level = std::isfinite(product) ? std::max(product, 0.0) : 0;
    const double pan = std::isnan(pan_) ? 0 : std::clamp(pan_, -1.0, 1.0);
    // Panning only lowers the far side: at 0.5 the left gets half the level and the right all of
    // it.
    return {level * std::min(1.0, 1 - pan), level * std::min(1.0, 1 + pan)};
}

void SoundChannel::sendGains() {
    if (playing() && audio_.output_) audio_.output_->setGains(id_, gains());
}

void SoundChannel::finish() {
    // Empties end_, so playing() turns false; it must be set when finish() is called.
    audio_.clock_.cancel(*std::exchange(end_, std::nullopt));
    std::erase(audio_.channels_, this);
}

Audio::Audio(Clock& clock, AssetSource* assets, AudioOutput* output) : clock_(clock), output_(output) {
    std::istringstream index(assets ? assets->read("sounds/index.txt").value_or("") : "");
    std::string clip;
    for (double seconds = 0; index >> clip >> seconds;) seconds_[clip] = seconds;
}

Ref<SoundChannel> Audio::play(const std::string& clip, const PlayOptions& options) {
    const auto found = seconds_.find(clip);
    if (found == seconds_.end()) return nullptr;
    const double length = found->second;
    const double offset = options.offsetMs > 0 ? std::min(options.offsetMs / 1000, length) : 0;
    const int loops = std::max(options.loops, 1);

    SoundChannel* channel = channels_.emplace_back(make<SoundChannel>(*this, ++lastId_, clip, options));
    // Only the first pass is shortened: 3 loops of a 2 second clip from 500 ms end after 5500 ms.
    channel->end_ = clock_.callLater(*channel, (length * loops - offset) * 1000, [channel] {
        // This comes before the event, so listeners find the channel no longer playing.
        channel->finish();
        channel->dispatchEvent(SOUND_COMPLETE);
    });
    if (output_) output_->start({channel->id_, clip, offset, loops, channel->gains()});
    return channel;
}

void Audio::setVolume(double volume) {
    volume_ = volume;
    for (SoundChannel* channel : channels_) channel->sendGains();
}

void Audio::stopAll() {
    while (!channels_.empty()) channels_.back()->stop();
}

}  // namespace engine
