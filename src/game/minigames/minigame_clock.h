#pragma once

#include <algorithm>

#include "engine/display/stage.h"
#include "engine/runtime.h"

namespace kibbo {

/// A minigame's own time line. Movements are amounts for each clock unit, multiplied by `dRealFrames`, so that the
/// game keeps its pace on a slow machine.
class MinigameClock {
public:
    static constexpr double UNIT_MS = 24;
    static constexpr double LONGEST_TICK = 5;  ///< clock units: all that a hitch or a pause counts for

    explicit MinigameClock(double unitMs = UNIT_MS) : unitMs_(unitMs) {}

    /// Once in every frame of the minigame.
    void tick() {
        const double nowTime = engine::now();
        dRealFrames = prevTime ? std::min((nowTime - *prevTime) / unitMs_, LONGEST_TICK) : 1;
        prevTime = nowTime;
        realFr += dRealFrames;
    }

    /// The deadline of a wait that starts now. A wait of 1 lasts as many units as a second has frames.
    double deadlineAfter(double wait) const { return realFr + wait * engine::runtime().stage().frameRate(); }
    bool hasReached(double deadline) const { return realFr >= deadline; }

    double dRealFrames = 1;  ///< the length of the latest tick, in clock units
    double realFr = 0;       ///< the sum of all ticks

private:
    double unitMs_;
    std::optional<double> prevTime;  // ms of the wall clock
};

}  // namespace kibbo
