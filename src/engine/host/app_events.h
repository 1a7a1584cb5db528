#pragma once

#include "engine/core/event.h"

namespace engine {

/// Dispatched on the stage when the application gains or loses the focus. The system's back key arrives there too,
/// as a key press of `key::BACK`; unless a listener prevents its default action, the application exits.
inline constexpr EventType<> ACTIVATE{"activate"};
inline constexpr EventType<> DEACTIVATE{"deactivate"};

/// Dispatched on the stage when the application has been launched, and whenever it is asked for again while it runs.
inline constexpr EventType<> INVOKE{"invoke"};

}  // namespace engine
