#pragma once

#include "engine/display/container.h"
#include "stage/sheet/strips.h"

namespace stage {

/// Sets the strips out on a page of about the proportions of a screen, and gives its size in pixels.
engine::Point layOutPage(engine::Container& page, const std::vector<Strip>& strips, const SheetOptions& options);

}  // namespace stage
