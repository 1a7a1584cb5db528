/*
 * Maps a share of the time to a share of the way, with one formula for each easing and both ends
 * pinned.
 */
#include "engine/time/easing.h"

#include <cmath>

#include "engine/core/geometry.h"

namespace engine {
namespace {

/// A fall and three ever smaller hops, each a parabola of the same curvature.
double bounce(double t) {
    constexpr double WIDTH = 2.75;
    const auto hop = [t](double middle, double height) { return std::pow(t * WIDTH - middle, 2) + height; };
    // The hops join at 1: where t * WIDTH is 2, the second gives 0.25 + 0.75 and the third 0.0625
    // + 0.9375.
    if (t < 1 / WIDTH) return hop(0, 0);
    if (t < 2 / WIDTH) return hop(1.5, 0.75);
    if (t < 2.5 / WIDTH) return hop(2.25, 0.9375);
    return hop(2.625, 0.984375);
}

}  // namespace

double ease(Easing easing, double t) {
    constexpr double OVERSHOOT = 1.70158;  // a tenth beyond the end
    if (t <= 0) return 0;
    // Step relies on this for its jump, and the exponential curves for arriving: easeOutExpo would
    // stop near 0.999.
    if (t >= 1) return 1;
    const double rest = 1 - t;
    switch (easing) {
        case Easing::linear: return t;
        case Easing::step: return 0;
        case Easing::easeInOutSine: return (1 - std::cos(PI * t)) / 2;
        case Easing::easeInQuad: return t * t;
        case Easing::easeOutQuad: return 1 - rest * rest;
        case Easing::easeOutCubic: return 1 - rest * rest * rest;
        case Easing::easeInOutCubic: return t < 0.5 ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
        // Passes 1 once `rest` falls below about 0.63; at t = 0.5 it gives about 1.088.
        case Easing::easeOutBack: return 1 + rest * rest * (OVERSHOOT - (OVERSHOOT + 1) * rest);
        case Easing::easeOutBounce: return bounce(t);
        case Easing::easeOutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * PI / 3);
        case Easing::easeOutExpo: return 1 - std::exp2(-10 * t);
    }
    return t;
}

}  // namespace engine
