#pragma once

#include "engine/display/render/item.h"
#include "engine/display/render/motion.h"

namespace engine {

/// Fits a display list to a surface's pixels. Transforms are rounded by too little to be seen, but by enough for
/// the rasters of moving things to come round again.
class Placer {
public:
    /// Positions are rounded to no less than `finestStep` pixels, a power of two.
    void place(Item& root, const PixelRect& view, double finestStep);

private:
    void placeItem(Item& item, const PixelRect& limit, Point shift);
    void placeLeaf(Item& item, const PixelRect& limit);
    void placeGroup(Item& group, const PixelRect& limit, Point shift);
    void placeAll(std::vector<Item>& items, const PixelRect& limit, Point shift);

    Motion motion_;
    PixelRect view_;
    double finestStep_ = 1;
};

}  // namespace engine
