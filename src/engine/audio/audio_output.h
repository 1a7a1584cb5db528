#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Names one playback for as long as the application runs.
using VoiceId = std::uint64_t;

/// The factors on a clip's two sides; 1 is the clip's own level, and more is louder.
struct Gains {
    double left = 1;
    double right = 1;

    friend constexpr bool operator==(Gains, Gains) = default;
};

/// What to play.
struct Voice {
    VoiceId id = 0;
    /// The file is "sounds/<clip>.ogg" among the assets.
    std::string clip;
    /// Seconds into the clip at which the first pass begins; the others are whole.
    double offset = 0;
    /// Passes through the clip, at least 1, joined without a gap.
    int loops = 1;
    Gains gains;
};

/// The platform's loudspeaker. It reports nothing back, so the game runs the same with any output or none. A voice
/// ends by itself after its last pass; calls about a voice that has ended are ignored.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void start(const Voice& voice) = 0;
    virtual void setGains(VoiceId id, Gains gains) = 0;
    virtual void stop(VoiceId id) = 0;
};

}  // namespace engine
