#pragma once

#include <unordered_set>

#include "engine/display/render/item.h"
#include "engine/display/render/raster_cache.h"

namespace engine {

/// Paints placed display lists from rasters, which it makes as they are needed and keeps.
class Compositor {
public:
    Compositor(Painter& painter, bool smooth) : painter_(painter), smooth_(smooth) {}

    /// Lays the share of the list that falls within `area` over the target.
    void paint(const Item& root, Surface& target, const PixelRect& area);

    /// Ends a frame that showed this list, whose rasters are the last to be forgotten.
    void endFrame(const Item& root, std::size_t budgetBytes);

    std::size_t cachedBytes() const { return cache_.bytes(); }

private:
    /// A surface, and the place of its corner among the pixels of the list.
    struct Canvas {
        Surface& surface;
        int x = 0;
        int y = 0;

        void lay(const Surface& source, const PixelRect& place, const PixelRect& area, double alpha,
                 Surface::Blend blend = Surface::Blend::over) const;
    };

    void paintItem(const Item& item, const Canvas& canvas, PixelRect area);
    void paintTiles(const Item& leaf, const Canvas& canvas, const PixelRect& area);
    void paintResampled(const Item& leaf, const Canvas& canvas, const PixelRect& area);
    void paintIsolated(const Item& group, const Canvas& canvas, const PixelRect& area);

    Raster rasterise(const Item& leaf, const Matrix& transform, const PixelRect& area);
    std::unique_ptr<Surface> assemble(const std::vector<Item>& items, const PixelRect& area);
    std::unique_ptr<Surface> assembleGroup(const Item& group, const PixelRect& area);
    std::unique_ptr<Surface> filtered(const Surface& source, const Filter& filter);

    void keep(const Item& item, std::unordered_set<std::uint64_t>& groups);

    Painter& painter_;
    bool smooth_;
    RasterCache cache_;
    std::unordered_set<std::uint64_t> lastGroups_;  ///< the looks of the last frame's isolated groups
};

}  // namespace engine
