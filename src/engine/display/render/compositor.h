#pragma once

#include <unordered_map>

#include "engine/display/render/item.h"
#include "engine/display/render/raster_cache.h"

namespace engine {

/// Paints placed display lists from rasters, which it makes as they are needed and keeps.
class Compositor {
public:
    Compositor(Painter& painter, bool smooth) : painter_(painter), smooth_(smooth) {}

    /// Replaces areas of the target, whole cells all, with their share of the list, and gives a few areas that hold
    /// all that changed.
    std::vector<PixelRect> paint(const Item& root, Surface& target, std::span<const PixelRect> areas,
                                 Colour background);

    /// The rasters of the list that was painted last are kept, and others as far as they fit in the spare room.
    void endFrame(std::size_t spareBytes);

    std::size_t cachedBytes() const { return cache_.bytes(); }

private:
    /// The layers that make up one surface.
    struct Pile {
        PixelRect place;                    ///< of the surface, among the pixels of the list
        std::span<const PixelRect> wanted;  ///< the areas of the list that are going to be composed
        std::vector<Surface::Layer> layers;
        std::vector<std::unique_ptr<Surface>> passing;  ///< sources that the cache does not keep

        void add(const Surface& source, const PixelRect& sourcePlace, const PixelRect& area, double alpha);
    };

    void addItem(const Item& item, Pile& pile);
    void addTiles(const Item& leaf, const PixelRect& area, Pile& pile);
    void addResampled(const Item& leaf, const PixelRect& area, Pile& pile);
    void addIsolated(const Item& group, const PixelRect& area, Pile& pile);

    Raster rasterise(const Item& leaf, const Matrix& transform, const PixelRect& area);
    std::unique_ptr<Surface> assemble(const std::vector<Item>& items, const PixelRect& area);
    std::unique_ptr<Surface> assembleGroup(const Item& group, const PixelRect& area);
    void applyMask(Surface& surface, const std::vector<Item>& mask, const PixelRect& area);
    static void applyFilter(Surface& surface, const Filter& filter);

    Painter& painter_;
    bool smooth_;
    RasterCache cache_;
    std::uint64_t frame_ = 1;
    std::unordered_map<std::uint64_t, std::uint64_t> sightings_;  ///< of isolated groups: the last frame, by look
};

}  // namespace engine
