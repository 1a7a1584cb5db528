#pragma once

#include "game/level/tag_table.h"

namespace kibbo {

/// Part 2 of the series, the mountain range: its level scripts.
World umbrelWorld();

}  // namespace kibbo
