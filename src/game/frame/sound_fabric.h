#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/time/clock.h"

namespace engine {
class SoundChannel;
}

namespace kibbo {

/// One playing sound. It remembers its volume from before a mute, so that all sounds can be muted at once and each get
/// its own volume back.
class SoundFabric : public engine::EventDispatcher {
public:
    static constexpr int LOOP_COUNT = 9999;

    /// The sound has played to its end. A sound that is stopped never says so.
    static constexpr engine::EventType<> ENDED{"soundEnded"};

    /// The folder, among the built sounds, of those that are asked for with `isLoad`.
    static constexpr std::string_view LOAD_FROM = "streamed/";

    struct Params {
        double offsetMs = 0;
        int loops = 1;
        double vol = 1;        ///< 1 is the clip's own level
        double d_seconds = 0;  ///< delays the first start only
        double pan = 0;        ///< -1 left to 1 right
        bool isLoad = false;   ///< a file that need not exist, in place of a library sound
    };

    /// Starts the sound, at once or after its delay. Null when the library has no such sound.
    static engine::Ref<SoundFabric> start(const std::string& clip, const Params& params);

    /// Plays again from the start position, at the volume now set and the pan of the first start.
    void play();
    /// Also calls off a delayed start.
    void stop();

    void setVol(double volume);
    /// Sets a multiple of the volume from before the last change.
    void multVol(double factor) { setVol(previousVolume_ * factor); }
    /// Goes back to the volume from before the last change; after a mute, to the volume from before it.
    void resumeVol() { setVol(previousVolume_); }
    /// For the current playback only.
    void setPan(double pan);

    /// False during the delay, after a stop and after the end.
    bool isPlay() const { return isPlay_; }
    double vol() const { return vol_; }
    double startVol() const { return params_.vol; }

    const std::string sound_str;  ///< the clip's name

private:
    SoundFabric(std::string clip, std::string file, const Params& params);
    void onComplete();

    std::string file_;
    Params params_;
    double vol_;
    double previousVolume_;
    bool isPlay_ = false;
    engine::Ref<engine::SoundChannel> sChannel_;
    engine::CallId timerPre_;
};

/// What a caller keeps to stop, mute or pan its sound. Null when nothing plays.
using SoundHandle = engine::Ref<SoundFabric>;

}  // namespace kibbo
