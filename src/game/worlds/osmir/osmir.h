#pragma once

#include "game/level/tag_table.h"

namespace kibbo {

/// Part 4 of the series: its tags and its level scripts.
World osmirWorld();

}  // namespace kibbo
