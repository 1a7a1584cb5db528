#pragma once

#include <cstdint>
#include <optional>

#include "engine/host/recording_host.h"
#include "engine/runtime.h"
#include "game/app/build_options.h"
#include "platform/common/viewport.h"

namespace platform {

/// Which game to start, and on what.
struct Launch {
    kibbo::BuildOptions build;
    /// None: the usual size of the layout.
    std::optional<Size> screen;
    std::uint64_t seed = 1;

    Size screenSize() const { return screen.value_or(build.isWebLayout ? WEB_STAGE : USUAL_PHONE); }
    Size stageSize() const { return stageSizeFor(build.isWebLayout, screenSize()); }
};

/// A whole game without a window. Time passes only when its runtime is advanced. One exists at a time.
class HeadlessGame {
public:
    /// Starts the game. The services, which need no host, and the storage must outlive it.
    HeadlessGame(const Launch& launch, engine::Services services, engine::Storage& storage);

    engine::RecordingHost host;
    engine::Runtime runtime;
};

}  // namespace platform
