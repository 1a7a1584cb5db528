#pragma once

#include "engine/audio/recording_output.h"
#include "platform/native/mixer.h"

namespace platform {

/// An output that also keeps what a loudspeaker would have played, in step with the runtime's clock.
class MixerCapture : public engine::RecordingOutput {
public:
    explicit MixerCapture(engine::AssetSource& assets) : mixer_(assets) {}

    void start(const engine::Voice& voice) override;
    void setGains(engine::VoiceId id, engine::Gains gains) override;
    void stop(engine::VoiceId id) override;

    /// The samples from the previous call, or the start of the run, until now.
    std::vector<StereoSample> take();

private:
    void catchUp();

    Mixer mixer_;
    long mixed_ = 0;
    std::vector<StereoSample> samples_;
};

}  // namespace platform
