#pragma once

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

/// An output that makes no sound and writes down what it was asked to play.
class RecordingOutput : public AudioOutput {
public:
    void start(const Voice& voice) override { voices.push_back(voice); }
    void setGains(VoiceId id, Gains gains) override {
        for (Voice& voice : voices) {
            if (voice.id == id) voice.gains = gains;
        }
    }
    void stop(VoiceId id) override { stopped.insert(id); }

    /// How often the clip was started.
    int count(std::string_view clip) const {
        return static_cast<int>(
            std::count_if(voices.begin(), voices.end(), [&](const Voice& voice) { return voice.clip == clip; }));
    }

    /// Every voice in the order of starting, with its latest gains.
    std::vector<Voice> voices;
    /// The voices that were cut short.
    std::set<VoiceId> stopped;
};

}  // namespace engine
