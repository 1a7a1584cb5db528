#pragma once

#include <cstdint>

namespace engine {

/// How a value travels between two ends. The clip library stores these by number: append only.
enum class Easing : std::uint8_t {
    linear,
    step,  ///< holds the old value and jumps at the end
    easeInOutSine,
    easeInQuad,
    easeOutQuad,
    easeOutCubic,
    easeInOutCubic,
    easeOutBack,
    easeOutBounce,
    easeOutElastic,
    easeOutExpo,
};

/// The share of the way that is covered at share `t` (0 to 1) of the time.
double ease(Easing easing, double t);

}  // namespace engine
