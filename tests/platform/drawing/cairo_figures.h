#pragma once

#include <cairo/cairo.h>

#include "engine/display/drawing.h"

/// Figures as Cairo paints them, to hold our own brush against.
namespace platform {

/// Refuses a transform that flattens the plane, which would leave the context broken for good.
bool setTransform(cairo_t* context, const engine::Matrix& transform);

void paintFigure(cairo_t* context, const engine::Figure& figure, const engine::ColourTransform& colours);

}  // namespace platform
