#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/display/painter.h"

namespace engine {

/// Pixels that were painted once to be used many times.
struct Raster {
    std::unique_ptr<Surface> surface;  ///< null when there was nothing to paint
    PixelRect area;                    ///< that the surface covers, from the corner of its item's extent
};

/// Keeps rasters by hash. When room is short it packs the newest, and drops them only when the packed ones do not fit
/// either: animations loop, so the raster that has gone unused for longest is the very one that is needed next.
/// Besides, the newest one's memory is quick to use again. But what was on show a moment ago goes last, and the longest
/// away of it first: a thing that moves comes back to the same few places among the pixels within frames. Unpacking a
/// raster costs a fraction of painting it again, and packing one costs less than that.
class RasterCache {
public:
    /// Null when there is none. A raster stays valid until `endFrame`, and finding it counts as using it, and unpacks
    /// it.
    const Raster* find(std::uint64_t key);

    /// A frame that adds a great deal shows a new scene: then all that it has not used so far is dropped at once.
    const Raster& add(std::uint64_t key, Raster raster);

    /// Drops what has long been out of use, and more until those that this frame has not used fit in the spare room.
    void endFrame(std::size_t spareBytes);

    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        std::uint64_t lastUsed = 0;
        Raster raster;
        std::size_t bytes = 0;  ///< that it takes now
        bool packed = false;
    };

    enum class Shrink { pack, drop };

    using Entries = std::unordered_map<std::uint64_t, Entry>;

    /// Packs or drops what has not been used for so many frames. Leaves null in the place of what it drops.
    void shrinkIfUnused(Entries::value_type*& entry, std::uint64_t frames, Shrink shrink);
    bool overSpare(std::size_t spareBytes) const { return bytes_ > bytesInUse_ + spareBytes; }

    Entries entries_;
    std::vector<Entries::value_type*> byAge_;  ///< the oldest first
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
    std::size_t bytesInUse_ = 0;  ///< by this frame
    std::size_t bytesAdded_ = 0;  ///< by this frame
    std::size_t bytesOfNewScene_ = 0;
};

}  // namespace engine
