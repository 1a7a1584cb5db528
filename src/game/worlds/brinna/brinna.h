#pragma once

#include "game/level/tag_table.h"

namespace kibbo {

/// Part 1 of the series, the island: its level scripts.
World brinnaWorld();

}  // namespace kibbo
