#pragma once

#include "game/level/tag_table.h"

namespace kibbo {

/// The small levels in which developers try out the mechanisms; no part of the series plays them.
World workshopWorld();

}  // namespace kibbo
