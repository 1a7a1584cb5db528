#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/audio_output.h"
#include "engine/core/event.h"
#include "engine/time/clock.h"

namespace engine {

class AssetSource;
class Audio;

/// Dispatched on a channel after its last pass; not when it is stopped.
inline constexpr EventType<> SOUND_COMPLETE{"soundComplete"};

struct PlayOptions {
    /// Where the first pass begins; a position below 0 counts as 0.
    double offsetMs = 0;
    /// Passes through the clip.
    int loops = 1;
    /// 1 is the clip's own level; more is louder.
    double volume = 1;
    /// -1 left to 1 right; beyond that it counts as the nearer end.
    double pan = 0;
};

/// One playback of a clip. It plays to its end whether or not anyone keeps it; after that, calls change nothing.
class SoundChannel : public EventDispatcher {
public:
    SoundChannel(Audio& audio, VoiceId id, std::string clip, const PlayOptions& options)
        : audio_(audio), id_(id), clip_(std::move(clip)), volume_(options.volume), pan_(options.pan) {}

    const std::string& clip() const { return clip_; }
    bool playing() const { return end_.has_value(); }
    void stop();

    double volume() const { return volume_; }
    void setVolume(double volume);
    double pan() const { return pan_; }
    void setPan(double pan);

private:
    friend class Audio;

    Gains gains() const;
    void sendGains();
    void finish();

    Audio& audio_;
    VoiceId id_;
    std::string clip_;
    double volume_;
    double pan_;
    std::optional<CallId> end_;
};

/// Plays the clips of the sound bank. A channel's end comes from the clock and the lengths in the bank's index, never
/// from the output, so a run is the same with any output or none.
class Audio {
public:
    /// Without assets there are no clips; without an output all is silent.
    Audio(Clock& clock, AssetSource* assets, AudioOutput* output);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool has(std::string_view clip) const { return seconds_.find(clip) != seconds_.end(); }

    /// Null when there is no such clip.
    Ref<SoundChannel> play(const std::string& clip, const PlayOptions& options = {});

    /// A factor on every channel.
    double volume() const { return volume_; }
    void setVolume(double volume);

    /// The channels that are playing, oldest first.
    const std::vector<Ref<SoundChannel>>& channels() const { return channels_; }
    void stopAll();

private:
    friend class SoundChannel;

    Clock& clock_;
    AudioOutput* output_;
    std::map<std::string, double, std::less<>> seconds_;
    std::vector<Ref<SoundChannel>> channels_;
    VoiceId lastId_ = 0;
    double volume_ = 1;
};

}  // namespace engine
