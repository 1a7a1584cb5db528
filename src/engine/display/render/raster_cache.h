#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/display/painter.h"

namespace engine {

/// Pixels that were painted once to be used many times.
struct Raster {
    std::unique_ptr<Surface> surface;  ///< null when there was nothing to paint
    PixelRect area;                    ///< that the surface covers, from the corner of its item's extent
};

/// Keeps rasters by hash. When room is short it drops them in the order of their keys, which is as good as at random:
/// animations loop, so the raster that has gone unused for longest is the very one that is needed next.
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
        std::uint64_t lastUsed = 0;
        Raster raster;
    };

    /// Looks at the next entry in turn, and drops it when it has been unused for so many frames.
    void sweep(std::uint64_t leastAge);

    std::map<std::uint64_t, Entry> entries_;
    std::uint64_t lastSwept_ = 0;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace engine
