#pragma once

#include <cstdint>

#include "engine/display/colour.h"

namespace platform {

/// Lays the blurred silhouette of an image behind it, in the filter's colour and strength, moved by dx, dy pixels: a
/// glow, or a drop shadow. The image holds width x height pixels as `Image` does; the blur counts pixels.
void paintGlowBehind(std::uint32_t* pixels, int width, int height, const engine::Filter& filter, int dx, int dy);

}  // namespace platform
