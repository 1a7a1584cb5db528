#pragma once

#include "game/level/tag_table.h"

namespace kibbo {

/// The tags of the hints.
TagTable hintTags();

}  // namespace kibbo
