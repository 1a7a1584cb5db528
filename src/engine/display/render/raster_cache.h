#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

#include "engine/display/painter.h"

namespace engine {

/// Pixels that were painted once to be used many times.
struct Raster {
    std::unique_ptr<Surface> surface;  ///< null when there was nothing to paint
    PixelRect area;                    ///< that the surface covers, from the corner of its item's extent
};

/// Keeps rasters by key, and forgets those that have gone unused for longest.
class RasterCache {
public:
    /// Null when there is none. A raster stays valid until `endFrame`, and finding it counts as using it.
    const Raster* find(std::uint64_t key);

    const Raster& add(std::uint64_t key, Raster raster);

    /// Comes down to the budget, and drops what has long been out of use.
    void endFrame(std::size_t budgetBytes);

    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::uint64_t key = 0;
        std::uint64_t lastUsed = 0;
        Raster raster;
    };

    std::list<Entry> entries_;  ///< the most recently used first
    std::unordered_map<std::uint64_t, std::list<Entry>::iterator> byKey_;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace engine
