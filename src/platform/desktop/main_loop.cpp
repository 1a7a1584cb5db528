/*
 * Repeats four steps: show the stage if needed, sleep until something is due or an event arrives,
 * advance the runtime by the real time that has passed, and handle the waiting events. Time is
 * advanced before the events, so they meet a stage that is up to date.
 */
#include "platform/desktop/main_loop.h"

#include "engine/display/stage.h"
#include "platform/common/pacing.h"

namespace platform {
namespace {

/// Between frames the picture follows the pointer, but no more often than this.
constexpr double PICTURE_GAP_MS = 16;
constexpr double LONGEST_SLEEP_MS = 1000;

double realNow() {
    return 1000.0 * double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

}  // namespace

void runMainLoop(engine::Runtime& runtime, Window& window, Input& input) {
    double followedMs = realNow();
    double shownMs = 0;
    std::uint64_t shownFrame = 0;
    bool stale = true;
    for (;;) {
        if (runtime.frameCount() != shownFrame || (stale && realNow() >= shownMs + PICTURE_GAP_MS)) {
            shownMs = realNow();
            shownFrame = runtime.frameCount();
            stale = false;
            if (!window.isMinimised()) window.show(runtime.stage());
            window.cursors().showHand(runtime.stage().wantsHandCursor());
        }

        // With 40 ms of idle time after a last catch-up at 100, this wakes at 140.
        double wakeMs = followedMs + std::min(runtime.idleTime().value_or(LONGEST_SLEEP_MS), LONGEST_SLEEP_MS);
        if (stale) wakeMs = std::min(wakeMs, shownMs + PICTURE_GAP_MS);
        // The null pointer leaves the event queued for the loop below. Rounding up avoids waking
        // just short of the due time, and a time already past becomes 0, which does not wait.
        SDL_WaitEventTimeout(nullptr, std::max(0, static_cast<int>(std::ceil(wakeMs - realNow()))));

        const double nowMs = realNow();
        followRealTime(runtime, nowMs - std::exchange(followedMs, nowMs));
        // While frames stand still, only this shows what a timer has changed.
        if (runtime.stage().frameRate() < 1) stale = true;

        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return;
            input.handle(event);
            stale = true;
        }
    }
}

}  // namespace platform
