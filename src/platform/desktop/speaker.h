#pragma once

#include <SDL.h>

#include "platform/native/mixer.h"

namespace platform {

/// Plays a mixer through the default audio device, if there is one.
class Speaker {
public:
    explicit Speaker(engine::AssetSource& assets);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    /// Null without a device: the game then plays silently.
    engine::AudioOutput* output() { return device_ ? &mixer_ : nullptr; }

private:
    Mixer mixer_;
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace platform
