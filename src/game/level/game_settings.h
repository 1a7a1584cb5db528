#pragma once

#include <cstdint>

/// The collision categories of every body. Two shapes meet when the mask of each has a bit of the other's category.
namespace kibbo::GameSettings {

using Bits = std::uint16_t;

inline constexpr Bits BITS_MAIN = 1;
inline constexpr Bits BITS_WATER = 2;  ///< swinging ropes and whoever hangs on one
inline constexpr Bits BITS_CHAR = 4;
inline constexpr Bits BITS_WATER2 = 8;   ///< water volumes
inline constexpr Bits BITS_BORDER = 16;  ///< the level's border, conveyors, special lifts
inline constexpr Bits BITS_BUS = 16;
inline constexpr Bits BITS_UMBRELLA = 32;  ///< trampolines
inline constexpr Bits BITS_ON_WATER = BITS_BORDER | BITS_UMBRELLA;
inline constexpr Bits BITS_ALL = 0xFFFF;

inline constexpr Bits BITS_NOT_WATER_MASK = BITS_ALL - BITS_WATER;
inline constexpr Bits BITS_CHAR_MASK = BITS_NOT_WATER_MASK - BITS_CHAR;  ///< heroes pass through each other
inline constexpr Bits BITS_BORDER_MASK = BITS_CHAR;

/// Leaves the clips from which bodies are built in sight.
inline constexpr bool VISIBLE_SHAPES = false;

}  // namespace kibbo::GameSettings
