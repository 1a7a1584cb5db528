#pragma once

#include <algorithm>

#include "engine/runtime.h"

namespace platform {

/// Lets the game follow the real clock by the time that has passed. A slow picture or two are made up for; after a
/// longer stall the game goes on from where it stood, rather than racing through what it missed.
inline void followRealTime(engine::Runtime& runtime, double elapsedMs) {
    constexpr double MOST_BEHIND_MS = 100;
    runtime.advance(std::min(elapsedMs, runtime.idleTime().value_or(elapsedMs) + MOST_BEHIND_MS));
}

}  // namespace platform
