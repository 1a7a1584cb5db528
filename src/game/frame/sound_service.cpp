/*
 * Turns text requests into playing sounds and keeps track of them. A request is looked up in the
 * sound table, its options are merged with those of the row, and `SoundFabric` plays the clip.
 * Sounds go into a list that can be stopped or muted together; music has one current track, kept
 * apart from that list, and a store of tracks to replay. A fade advances by one step per call of
 * `advanceFade`.
 */
#include "game/frame/sound_service.h"

#include <algorithm>

#include "engine/display/stage.h"
#include "engine/runtime.h"
#include "game/frame/design_space.h"
#include "game/frame/music_parts.h"
#include "game/frame/quest_data.h"
#include "game/frame/sound_request.h"

namespace kibbo {
namespace {

/// A row of the sound table whose clip begins with this names a playlist.
constexpr std::string_view PLAYLIST_PREFIX = "cycle!";

// Maps 0 to -1, the middle of the design width to 0 and its right edge to 1. An `x` outside the
// design area gives a pan beyond that range.
double panAt(double x) {
    return x / DESIGN_WIDTH * 2 - 1;
}

}  // namespace

SoundHandle SoundService::_playSound(std::string_view text, std::optional<double> pan, bool loop, bool isLoad) {
    const SoundRequest request = SoundRequest::parse(text);
    const std::optional<std::string_view> value = QuestData::soundFor(request.name);
    if (!value) return nullptr;
    const SoundRequest row = SoundRequest::parse(*value);

    if (row.name.starts_with(PLAYLIST_PREFIX)) {
        const MusicQueue& queue = QuestData::MusicQueues().at(row.name.substr(PLAYLIST_PREFIX.size()));
        // Held in a member so that the playlist lives on after this call. The volume, offset,
        // delay and pan of the request are not passed to it.
        playlist_ = engine::make<MusicParts>(queue, *this, isLoad);
        return playlist_->mainSound;
    }
    // A pan of 0 counts as not asked for, so the row's own pan then applies.
    const double askedPan = pan.value_or(request.pan);
    // Offsets and delays add up, volumes multiply. "apple_sound2 vol=0.5 delay=0.2" with the row
    // "apple_sound vol=2 delay=0.01" plays `apple_sound` at volume 1 after 0.21 seconds.
    return SoundFabric::start(row.name, {.offsetMs = (request.offset + row.offset) * 1000,
                                         .loops = loop ? SoundFabric::LOOP_COUNT : 1,
                                         .vol = request.vol * row.vol,
                                         .d_seconds = request.delay + row.delay,
                                         .pan = askedPan != 0 ? askedPan : row.pan,
                                         .isLoad = isLoad});
}

SoundHandle SoundService::playSound(std::string_view request, std::optional<double> x, SoundMode mode) {
    if (request.empty()) {
        stopSounds();
        return nullptr;
    }
    if (engine::runtime().stage().frameRate() < 1) return nullptr;

    // A NaN position counts as no position, which leaves the pan to the request and the row.
    const std::optional<double> pan = x && !std::isnan(*x) ? std::optional(panAt(*x)) : std::nullopt;
    const SoundHandle sound = _playSound(request, pan, mode.loop, mode.isLoad);
    if (!sound) return nullptr;
    // Muted after the start rather than refused, so the sound remembers its own volume for
    // `resumeSoundsVolume`.
    if (!is_sound || isHushed()) sound->setVol(0);

    if (mode.ambience) {
        // Compares clips, not requested names, so two table names for one clip let the running
        // ambience go on. That is why the new sound has to be started before it can be compared.
        if (sound_fon && sound_fon->isPlay() && sound_fon->sound_str == sound->sound_str) {
            sound->stop();
            return sound_fon;
        }
        _stopSound(sound_fon);
        sound_fon = sound;
    }
    sounds_.push_back(sound);
    return sound;
}

SoundHandle SoundService::playStopLoop(bool on, SoundFabric* handle, std::string_view request,
                                       std::optional<double> x) {
    // An existing handle is returned as it is. If the start failed, the caller holds null and the
    // next call with `on` tries again.
    if (on) return handle ? SoundHandle(handle) : playSound(request, x, {.loop = true});
    _stopSound(handle);
    return nullptr;
}

void SoundService::_stopSound(SoundFabric* handle, bool muteOnly) {
    if (!handle) return;
    if (muteOnly) {
        // A muted sound plays on in silence, so `isPlay` stays true and muted music still refuses
        // another track.
        handle->setVol(0);
    } else {
        handle->stop();
    }
}

void SoundService::setPanForSound(SoundFabric* handle, double x) {
    if (handle) handle->setPan(panAt(x));
}

void SoundService::stopSounds(bool muteOnly) {
    std::vector<SoundHandle> kept;
    for (const SoundHandle& sound : sounds_) {
        // Matched by clip name, so every listed sound with the ambience's clip is kept.
        const bool isAmbience = sound_fon && sound->sound_str == sound_fon->sound_str;
        if (muteOnly || !isAmbience) _stopSound(sound, muteOnly);
        if (muteOnly || isAmbience) kept.push_back(sound);
    }
    sounds_ = std::move(kept);
}

void SoundService::resumeSoundsVolume() {
    for (const SoundHandle& sound : sounds_) sound->resumeVol();
}

SoundHandle SoundService::playMusic(std::string_view request, MusicMode mode) {
    if (request.empty()) {
        stopMusic();
        return nullptr;
    }
    if (music && music->isPlay()) return nullptr;
    // A fade left over from the last track would otherwise go on to lower the new one.
    fade_.reset();
    // The last track may still be waiting for its delayed start, which `isPlay` does not show;
    // this calls it off.
    stopMusic();

    // The key is the request text alone, so a replayed track keeps the loop and load mode of its
    // first start. It also starts without its delay.
    if (const auto saved = music_saves_.find(request); saved != music_saves_.end()) {
        music = saved->second;
        // The track may have been left faded or muted. Setting the volume before `play` makes the
        // new channel begin at the right level.
        music->setVol(music->startVol());
        music->play();
    } else {
        music = _playSound(request, std::nullopt, mode.loop && mode.keep, mode.isLoad);
        if (!music) return nullptr;
        music_saves_.emplace(request, music);
    }
    if (!is_music) music->setVol(0);
    return music;
}

void SoundService::stopMusic(bool muteOnly) {
    _stopSound(music, muteOnly);
    if (!muteOnly) music = nullptr;
}

void SoundService::resumeMusicVolume() {
    if (music) music->resumeVol();
}

void SoundService::musicFadeOut(double seconds) {
    if (!is_music) return;
    const double frames = seconds * engine::Stage::DEFAULT_FRAME_RATE;
    // One frame is counted as already gone. A fade of 4 frames starts with 3 to go, and the calls
    // of `advanceFade` set 2/4, 1/4 and 0 of the start volume; the call after those reports the
    // end.
    fade_ = Fade{frames, frames - 1};
}

bool SoundService::advanceFade() {
    if (!fade_) return false;
    // The end is reported one call after the volume reached 0. If the music was stopped meanwhile,
    // the fade is dropped and no end is reported.
    if (fade_->f_to_end == 0 || !music) {
        fade_.reset();
        return music != nullptr;
    }
    --fade_->f_to_end;
    // A fade must not bring back a track that a pause or the music switch has muted.
    if (music->vol() != 0) music->setVol(std::max(0.0, music->startVol() * fade_->f_to_end / fade_->F_fade));
    return false;
}

}  // namespace kibbo
