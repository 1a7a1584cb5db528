/*
 * Adapts the engine's interfaces for assets, storage and sound to functions of the page. The
 * classes hold no state of their own: each call goes straight to the page, and what is read comes
 * back through `js::received`.
 */
#pragma once

#include "engine/assets/asset_source.h"
#include "engine/audio/audio_output.h"
#include "engine/host/storage.h"
#include "platform/browser/imports.h"

namespace platform {

/// The files that the page has downloaded so far.
class DownloadedAssets final : public engine::AssetSource {
public:
    std::optional<std::string> read(const std::string& path) override {
        // The inner call runs first and gives the count that `received` then collects: -1 becomes
        // no value, 0 an empty string.
        return js::received(js::downloads::read(path.c_str()));
    }
};

class LocalStorage final : public engine::Storage {
public:
    std::optional<std::string> read(const std::string& name) override {
        return js::received(js::host::load(name.c_str()));
    }
    void write(const std::string& name, const std::string& text) override {
        js::host::save(name.c_str(), text.c_str());
    }
    void setAside(const std::string& name) override { js::host::setAside(name.c_str()); }
};

class WebAudioOutput final : public engine::AudioOutput {
public:
    void start(const engine::Voice& voice) override {
        // Ids cross as doubles, which hold whole numbers exactly up to 2^53.
        js::speaker::start(double(voice.id), voice.clip.c_str(), voice.offset, voice.loops, voice.gains.left,
                           voice.gains.right);
    }
    void setGains(engine::VoiceId id, engine::Gains gains) override {
        js::speaker::setGains(double(id), gains.left, gains.right);
    }
    void stop(engine::VoiceId id) override { js::speaker::stop(double(id)); }
};

}  // namespace platform
