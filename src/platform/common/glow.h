#pragma once

#include <cstdint>

#include "engine/display/colour.h"

namespace platform {

/// Fills `target` with the blurred silhouette of `source`. Both hold width x height premultiplied 0xAARRGGBB pixels.
void paintGlow(const std::uint32_t* source, std::uint32_t* target, int width, int height, const engine::Filter& filter);

}  // namespace platform
