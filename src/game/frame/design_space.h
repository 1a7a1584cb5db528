#pragma once

namespace kibbo {

/// The size for which every picture and level is made, in pixels.
inline constexpr double DESIGN_WIDTH = 650;
inline constexpr double DESIGN_HEIGHT = 500;

}  // namespace kibbo
