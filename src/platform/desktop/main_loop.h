#pragma once

#include "platform/desktop/input.h"

namespace platform {

/// Runs the game in real time until it or the user quits, sleeping whenever nothing is due.
void runMainLoop(engine::Runtime& runtime, Window& window, Input& input);

}  // namespace platform
