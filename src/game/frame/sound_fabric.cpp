/*
 * Wraps one engine channel in an object that can be replayed, muted and restored. `start` picks
 * the file and either plays it or leaves that to a timer. `play` and `stop` replace or drop the
 * channel, while the volume lives here and so outlasts it.
 */
#include "game/frame/sound_fabric.h"

#include "engine/audio/audio.h"
#include "engine/runtime.h"

namespace kibbo {

using namespace engine;

namespace {

/// Library sounds may also be filed under the table's class.
constexpr const char* TABLE_PREFIX = "TheGame.QuestData_";

}  // namespace

Ref<SoundFabric> SoundFabric::start(const std::string& clip, const Params& params) {
    const Audio& audio = runtime().audio;
    // A streamed file skips the library check, so a missing one shows up later, as a null channel
    // in `play`.
    const std::string file = params.isLoad     ? std::string(LOAD_FROM) + clip
                             : audio.has(clip) ? clip
                                               : TABLE_PREFIX + clip;
    if (!params.isLoad && !audio.has(file)) return nullptr;

    const Ref<SoundFabric> sound = new SoundFabric(clip, file, params);
    if (params.d_seconds > 0) {
        sound->timerPre_ =
            runtime().clock.callLater(*sound, params.d_seconds * 1000, [self = sound.get()] { self->play(); });
    } else {
        sound->play();
    }
    return sound;
}

SoundFabric::SoundFabric(std::string clip, std::string file, const Params& params)
    : sound_str(std::move(clip)),
      file_(std::move(file)),
      params_(params),
      vol_(params.vol),
      previousVolume_(params.vol) {}

void SoundFabric::play() {
    // Calls off a pending delayed start and the old channel, so a replay never overlaps itself.
    stop();
    // No channel exists here, so this just moves the remembered volume up to the present one:
    // after a change from 1 to 0.5, a replay makes `resumeVol` give 0.5.
    setVol(vol_);
    sChannel_ = runtime().audio.play(file_, {params_.offsetMs, params_.loops, vol_, params_.pan});
    if (!sChannel_) return;
    isPlay_ = true;
    sChannel_->listen(SOUND_COMPLETE, this, &SoundFabric::onComplete);
}

void SoundFabric::stop() {
    isPlay_ = false;
    runtime().clock.cancel(timerPre_);
    if (sChannel_) sChannel_->stop();
    sChannel_ = nullptr;
}

void SoundFabric::setVol(double volume) {
    // Zero is never remembered: 0.7, muted twice, still resumes at 0.7.
    if (vol_ != 0) previousVolume_ = vol_;
    vol_ = volume;
    if (sChannel_) sChannel_->setVolume(volume);
}

void SoundFabric::setPan(double pan) {
    if (sChannel_) sChannel_->setPan(pan);
}

void SoundFabric::onComplete() {
    // The state is cleared before the event, so a listener may call `play` at once without its new
    // channel being wiped.
    isPlay_ = false;
    sChannel_ = nullptr;
    dispatchEvent(ENDED);
}

}  // namespace kibbo
