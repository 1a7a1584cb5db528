#pragma once

#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset_source.h"
#include "engine/audio/audio_output.h"
#include "platform/native/vorbis_stream.h"

namespace platform {

/// Sums the playing sounds into one stereo signal. A short clip is decoded once, as it first plays, into samples that
/// all its voices share; a long one (music, ambience) is decoded by each voice as it plays, so that it costs no more
/// memory than its file. `mix` may be called from another thread than the rest.
class Mixer : public engine::AudioOutput {
public:
    /// Samples a second, of the sound bank and of the output.
    static constexpr int SAMPLE_RATE = 44100;
    /// Clips up to this long, in samples, are shared: every effect and short loop, and no ambience or tune.
    static constexpr long LONGEST_SHARED = 6 * SAMPLE_RATE;

    explicit Mixer(engine::AssetSource& assets) : assets_(assets) {}

    /// A clip that is missing or damaged stays silent, and so does one that finds every voice busy.
    void start(const engine::Voice& voice) override;
    void setGains(engine::VoiceId id, engine::Gains gains) override;
    void stop(engine::VoiceId id) override;

    /// Produces the next samples, all within full scale.
    void mix(std::span<StereoSample> out);

private:
    /// The samples of a short clip, decoded as far as the furthest of its voices has got. Only `mix` decodes.
    class SharedClip {
    public:
        explicit SharedClip(std::unique_ptr<VorbisStream> stream);

        long length() const { return length_; }
        bool mono() const { return channels_ == 1; }
        /// What it holds once it is wholly decoded.
        std::size_t bytes() const { return bytes_; }
        /// Samples `from` to `to`, one or two floats each, decoded now if no voice has been there yet.
        const float* samplesFrom(long from, long to, std::vector<StereoSample>& scratch);

    private:
        std::unique_ptr<VorbisStream> stream_;
        long length_;
        int channels_;
        std::size_t bytes_;
        long decoded_ = 0;
        /// Reserved for the whole clip at the start, so that decoding allocates nothing.
        std::vector<float> samples_;
    };

    struct Playback {
        /// The one or the other.
        std::shared_ptr<SharedClip> shared;
        std::unique_ptr<VorbisStream> stream;
        long position = 0;
        int passesLeft = 1;
        /// The gains glide towards their targets, since a step would click.
        StereoSample gains;
        StereoSample targets;
        bool begun = false;
        bool stopping = false;

        long length() const { return shared ? shared->length() : stream->length(); }
        bool muted() const { return gains.left == 0 && gains.right == 0 && targets.left == 0 && targets.right == 0; }
        bool over() const { return passesLeft == 0 || (stopping && muted()); }
    };

    /// The shared clip of that name, made if need be. Null for a long clip, or a missing or damaged one, whose stream
    /// is then in `stream` if there is one.
    std::shared_ptr<SharedClip> sharedClip(const std::string& clip, std::unique_ptr<VorbisStream>& stream);
    void add(Playback& playback, std::span<StereoSample> out);
    /// Adds samples of one pass, from the playback's position on.
    void addPart(Playback& playback, std::span<StereoSample> out);
    void limit(std::span<StereoSample> out);

    engine::AssetSource& assets_;
    /// The shared clips played lately, the latest first, kept within a budget. Only `start` uses it, so the mutex
    /// does not guard it; a clip that leaves it lives on for as long as a voice plays it.
    std::list<std::pair<std::string, std::shared_ptr<SharedClip>>> recent_;
    std::mutex mutex_;
    std::map<engine::VoiceId, Playback> playbacks_;
    std::vector<StereoSample> decoded_;
    /// The recent peak of the sum, falling slowly.
    float peak_ = 0;
};

}  // namespace platform
