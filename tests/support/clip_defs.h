#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/clip_def.h"

/// Timelines written in code, for tests that need no built assets.
namespace support {

inline engine::Layer square(double size, std::string name = {}) {
    const engine::Figure figure{engine::Path::rectangle({0, 0, size, size}), engine::Paint{}};
    return {.name = std::move(name), .content = std::make_shared<const engine::Drawing>(std::vector{figure})};
}

inline std::shared_ptr<const engine::ClipDef> timeline(int frames, std::vector<engine::Layer> layers = {},
                                                       std::vector<engine::ClipDef::Label> labels = {}) {
    return std::make_shared<const engine::ClipDef>(
        engine::ClipDef{.frameCount = frames, .layers = std::move(layers), .labels = std::move(labels)});
}

/// A nested clip that exists from `first` to `last`.
inline engine::Layer nested(std::string name, std::shared_ptr<const engine::ClipDef> def, int first, int last) {
    return {.name = std::move(name), .content = std::move(def), .spans = {{first, last}}};
}

}  // namespace support
