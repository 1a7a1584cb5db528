#pragma once

#include "stage/script/script.h"
#include "stage/script/words.h"

namespace stage {

/// Each reads one phrase of a line and leaves the words after it.
Target readTarget(Words& words);
Condition readCondition(Words& words);

/// The word without its double quotes, if it has any.
std::string unquoted(const std::string& word);

}  // namespace stage
