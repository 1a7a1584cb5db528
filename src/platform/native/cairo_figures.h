#pragma once

#include <cairo.h>

#include "engine/display/drawing.h"

namespace engine {

/// Refuses a transform that flattens the plane, which would leave the context broken for good.
bool setTransform(cairo_t* context, const Matrix& transform);

void paintFigure(cairo_t* context, const Figure& figure, const ColourTransform& colours);

}  // namespace engine
