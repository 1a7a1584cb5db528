/*
 * Drives one run by leaping from one due moment to the next, be it a timer or a frame. Both ways
 * of letting time pass end in runUntil, which moves the clock and calls runFrame. The run
 * registers itself before it builds its stage and signs off only after everything is torn down, so
 * runtime() works throughout.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <cassert>

#include "engine/core/per_run.h"
#include "engine/display/movie_clip.h"
#include "engine/display/stage.h"
#include "engine/host/app_events.h"
#include "engine/host/host.h"

namespace engine {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime& runtime() {
    assert(current);
    return *current;
}

Runtime::Runtime(const Services& lent, double stageWidth, double stageHeight, std::uint64_t seed)
    : services(lent), random(seed), audio(clock, lent.assets, lent.audio) {
    assert(!current);
    current = this;
    PerRunBase::resetAll();
    stage_ = make<Stage>(stageWidth, stageHeight);
}

Runtime::~Runtime() {
    {
        const Dispatch dispatch;
        stage_ = nullptr;
        onClipSound = nullptr;
        audio.stopAll();
        tweens.clear();
        clock.clear();
        PerRunBase::resetAll();
    }
    current = nullptr;
}

void Runtime::advance(double ms) {
    runUntil(clock.now() + ms);
}

void Runtime::advanceFrame() {
    const double usual = clock.now() + 1000 / Stage::DEFAULT_FRAME_RATE;
    // A rate of at least 1 guarantees that nextFrameDue has a value. At 50 frames a second it lies
    // 20 ms after the last frame; rates below 1 count as standing still.
    runUntil(stage_->frameRate() >= 1 ? *nextFrameDue() : usual);
}

void Runtime::setActive(bool active) {
    const Dispatch dispatch;
    stage_->dispatchEvent(active ? ACTIVATE : DEACTIVATE);
}

void Runtime::pressBackKey() {
    const KeyboardEvent back(key::BACK);
    const bool untaken = stage_->keyDown(back);
    stage_->keyUp(back);
    if (untaken && services.host) services.host->exit();
}

std::optional<double> Runtime::idleTime() const {
    const std::optional<double> call = clock.nextDue(), frame = nextFrameDue();
    if (!call && !frame) return std::nullopt;
    return std::min(call.value_or(INFINITY), frame.value_or(INFINITY)) - clock.now();
}

std::optional<double> Runtime::nextFrameDue() const {
    if (stage_->frameRate() <= 0) return std::nullopt;
    // A frame that is overdue falls due now, not in the past. If the last ran at 1000 and the rate
    // rises to 50 at 1500, the next is due at 1500, not 1020.
    return std::max(clock.now(), lastFrameMs_ + 1000 / stage_->frameRate());
}

void Runtime::runUntil(double timeMs) {
    for (;;) {
        // Asked anew each time, since any handler may change the frame rate.
        const double call = clock.nextDue().value_or(INFINITY), frame = nextFrameDue().value_or(INFINITY);
        if (std::min(call, frame) > timeMs) break;
        clock.runUntil(std::min(call, frame));
        // At a tie only the timers run in this round. Any call they add lies at least 1 ms ahead,
        // so the frame wins the next round at the same time.
        if (frame < call) runFrame();
    }
    clock.runUntil(timeMs);
}

void Runtime::runFrame() {
    const Dispatch dispatch;
    lastFrameMs_ = clock.now();
    ++frameCount_;

    // The list is taken once: clips that join during the frame wait for the next one, and those
    // that have left the stage are passed over.
    std::vector<MovieClip*> clips;
    MovieClip::collectMoving(*stage_, clips);
    for (MovieClip* clip : clips) {
        if (clip->stage()) clip->advanceFrame();
    }
    frames.dispatchEvent(ENTER_FRAME);
    for (MovieClip* clip : clips) {
        if (clip->stage()) clip->finishArrival();
    }
    tweens.update(clock.now());
    stage_->refreshPointer();
}

}  // namespace engine
