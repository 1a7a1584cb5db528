#pragma once

#include "engine/assets/clip_library.h"
#include "engine/runtime.h"
#include "platform/native/asset_folder.h"
#include "platform/native/cairo_painter.h"

namespace platform {

/// What every native program needs, with or without a window. One set can serve many runs in turn.
struct NativeServices {
    /// The host is left for the caller to add.
    engine::Services lend(engine::AudioOutput* audio = nullptr) { return {&assets, &clips, nullptr, audio, &painter}; }

    AssetFolder assets{AssetFolder::ofThisBuild()};
    engine::ClipLibrary clips{assets};
    CairoPainter painter;
};

}  // namespace platform
