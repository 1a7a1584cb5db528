#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/display/drawing.h"
#include "engine/display/pixel_rect.h"

namespace engine {

/// Watches large, rich drawings for zooming and turning. Painting one afresh for every frame would take too long, so
/// until it comes to rest it is shown by transforming a single raster that is a little finer than the screen.
class Motion {
public:
    /// The scale of the upright raster to use in this frame; 0 when the drawing is to be painted exactly.
    double resamplingScale(const Drawing& drawing, const Matrix& transform, const PixelRect& view);

    void endFrame();

private:
    /// Whether the drawing has lately changed its scale or rotation.
    bool isChanging(const Drawing& drawing, const Matrix& transform);

    struct Sightings {
        std::unordered_map<std::uint64_t, double> scales;  ///< by drawing: its raster's, or 0 while it needs none
        std::unordered_map<std::uint64_t, int> poses;      ///< by drawing, scale and rotation: frames until at rest
    };
    Sightings now_;
    Sightings before_;
};

}  // namespace engine
