#pragma once

#include <map>
#include <mutex>
#include <span>
#include <vector>

#include "engine/assets/asset_source.h"
#include "engine/audio/audio_output.h"
#include "platform/native/vorbis_stream.h"

namespace platform {

/// Sums the playing sounds into one stereo signal. Every sound is decoded as it plays, so none costs more memory
/// than its file. `mix` may be called from another thread than the rest.
class Mixer : public engine::AudioOutput {
public:
    /// Samples a second, of the sound bank and of the output.
    static constexpr int SAMPLE_RATE = 44100;

    explicit Mixer(engine::AssetSource& assets) : assets_(assets) {}

    /// A clip that is missing or damaged stays silent, and so does one that finds every voice busy.
    void start(const engine::Voice& voice) override;
    void setGains(engine::VoiceId id, engine::Gains gains) override;
    void stop(engine::VoiceId id) override;

    /// Produces the next samples, all within full scale.
    void mix(std::span<StereoSample> out);

private:
    struct Playback {
        std::unique_ptr<VorbisStream> stream;
        long position = 0;
        int passesLeft = 1;
        /// The gains glide towards their targets, since a step would click.
        StereoSample gains;
        StereoSample targets;
        bool begun = false;
        bool stopping = false;

        bool muted() const { return gains.left == 0 && gains.right == 0 && targets.left == 0 && targets.right == 0; }
        bool over() const { return passesLeft == 0 || (stopping && muted()); }
    };

    void add(Playback& playback, std::span<StereoSample> out);
    void limit(std::span<StereoSample> out);

    engine::AssetSource& assets_;
    std::mutex mutex_;
    std::map<engine::VoiceId, Playback> playbacks_;
    std::vector<StereoSample> decoded_;
    /// The recent peak of the sum, falling slowly.
    float peak_ = 0;
};

}  // namespace platform
