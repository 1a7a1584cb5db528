#pragma once

#include "game/level/tag_table.h"

namespace kibbo {

/// The tags of the mechanisms that every part may use.
TagTable mechanismTags();

}  // namespace kibbo
