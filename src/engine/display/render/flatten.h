#pragma once

#include "engine/display/render/item.h"

namespace engine {

class DisplayObject;

/// The display list of what an object shows now, as one group. `transform` leads from the object's own coordinates
/// to the list's and `filterScale` from stage pixels to its units. The object's own place, alpha and visibility do
/// not count.
Item flatten(DisplayObject& root, const Matrix& transform, double filterScale);

}  // namespace engine
