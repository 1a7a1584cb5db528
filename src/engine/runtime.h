#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/event.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "engine/time/tweens.h"

namespace engine {

class AssetSource;
class ClipSource;
class Host;
class MovieClip;
class Painter;
class Stage;

/// What a platform lends to the runtime. Each outlives it; a test leaves out those it does not use.
struct Services {
    AssetSource* assets = nullptr;
    ClipSource* clips = nullptr;
    Host* host = nullptr;
    AudioOutput* audio = nullptr;
    Painter* painter = nullptr;
};

/// Dispatched on `Runtime::frames` once in every frame: after the timelines have moved, before their frame scripts.
inline constexpr EventType<> ENTER_FRAME{"enterFrame"};

/// One run of an application: its time, its chance and its stage. One exists at a time, reached by `runtime()`.
/// A platform only advances it and feeds input to its stage, so a run repeats exactly from its seed.
class Runtime {
public:
    Runtime(const Services& lent, double stageWidth, double stageHeight, std::uint64_t seed);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    Stage& stage() { return *stage_; }

    /// Lets time pass, running the timers and frames that fall due in their order (timers first at equal times).
    void advance(double ms);

    /// Lets time pass until one frame has run; while frames stand still, for as long as a frame usually lasts.
    void advanceFrame();

    /// Milliseconds until the next timer or frame; none when nothing waits.
    std::optional<double> idleTime() const;

    /// Tells the application that it has gained or lost the focus.
    void setActive(bool active);

    /// Presses the system's back key, which ends the application unless a listener takes it.
    void pressBackKey();

    /// Frames run so far.
    std::uint64_t frameCount() const { return frameCount_; }

    const Services services;
    Clock clock;
    Random random;
    Tweens tweens;
    Audio audio;
    EventDispatcher frames;

    /// Plays the sound cues of timelines. The application sets it, since it knows what a request means.
    std::function<void(const std::string& request, MovieClip& clip)> onClipSound;

private:
    std::optional<double> nextFrameDue() const;
    void runUntil(double timeMs);
    void runFrame();

    Ref<Stage> stage_;
    double lastFrameMs_ = Clock::START_MS;
    std::uint64_t frameCount_ = 0;
};

Runtime& runtime();

/// The world outside the game.
inline Host& host() {
    return *runtime().services.host;
}

/// The wall clock, in milliseconds.
inline double now() {
    return runtime().clock.now();
}

/// Uniform in [0, 1).
inline double randomFraction() {
    return runtime().random.fraction();
}

}  // namespace engine
