#pragma once

#include <memory>
#include <string_view>

#include "engine/display/clip_def.h"

namespace engine {

/// Where clips come from when they are made by class name.
class ClipSource {
public:
    virtual ~ClipSource() = default;

    /// Null when there is no clip of that name.
    virtual std::shared_ptr<const ClipDef> find(std::string_view className) = 0;
};

}  // namespace engine
