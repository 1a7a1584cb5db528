#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "game/frame/my_func.h"

namespace kibbo {

/// How loud a knock at that many metres a second is: full from 9 up.
inline double impactVolume(double speed) {
    return std::min(1.0, std::sqrt(std::abs(speed)) / 3);
}

inline std::string withVolume(const std::string& sound, double volume) {
    return sound + " vol=" + MyFunc::numberText(volume);
}

}  // namespace kibbo
