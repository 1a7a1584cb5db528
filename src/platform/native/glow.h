#pragma once

#include <cstdint>

#include "engine/display/colour.h"

namespace engine {

/// Fills `target` with the blurred silhouette of `source`. Both hold width x height premultiplied 0xAARRGGBB pixels.
void paintGlow(const std::uint32_t* source, std::uint32_t* target, int width, int height, const Filter& filter);

}  // namespace engine
