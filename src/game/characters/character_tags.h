#pragma once

#include "game/level/tag_table.h"

namespace kibbo {

/// The tags of the heroes and of the characters that every part may use.
TagTable characterTags();

}  // namespace kibbo
