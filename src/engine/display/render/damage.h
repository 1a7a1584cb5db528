#pragma once

#include <vector>

#include "engine/display/render/item.h"

namespace engine {

/// Finds where a placed display list differs from the one before it.
class DamageTracker {
public:
    /// A few areas of whole cells that hold every difference. They may overlap.
    std::vector<PixelRect> compare(const Item& root);

private:
    /// Something that is painted as one piece.
    struct Mark {
        std::uint64_t identity = 0;  ///< of its pixels, its place and all that its groups do to it
        PixelRect bounds;
    };

    static void collect(const Item& item, std::uint64_t context, std::vector<Mark>& marks);

    std::vector<Mark> previous_;
};

}  // namespace engine
