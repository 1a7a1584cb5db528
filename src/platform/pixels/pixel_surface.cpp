/*
 * Carries out a surface's drawing calls on an image in main memory by handing the work on: fills
 * go to a borrowed brush, copies to the image itself, layers to the collage, and glows to a free
 * function that edits the pixels. Sources arrive as plain surfaces and are cast down unchecked to
 * reach their images.
 */
#include "platform/pixels/pixel_surface.h"

#include <vector>

#include "platform/pixels/brush.h"
#include "platform/pixels/glow.h"

namespace platform {

using namespace engine;

// Keeps a reference to `brush`, which must outlive the surface.
PixelSurface::PixelSurface(int width, int height, Brush& brush)
    : Surface(width, height), image_(width, height), brush_(brush) {}

void PixelSurface::clear(const PixelRect& area, Colour colour) {
    image_.clear(area, colour);
}

void PixelSurface::fill(std::span<const Figure* const> figures, const Matrix& transform, const ColourTransform& colours,
                        bool smooth) {
    brush_.paint(image_, figures, transform, colours, smooth);
}

void PixelSurface::blit(const Surface& source, const Matrix& transform, const PixelRect& area, double alpha,
                        Blend blend) {
    image_.blit(static_cast<const PixelSurface&>(source).image_, transform, area, alpha, blend);
}

std::vector<PixelRect> PixelSurface::compose(std::span<const PixelRect> areas, Colour background,
                                             std::span<const Layer> layers) {
    // The pieces point at the layers' own images, so these must stay alive until `compose`
    // returns.
    std::vector<Collage::Piece> pieces;
    pieces.reserve(layers.size());
    for (const Layer& layer : layers)
        pieces.push_back(
            {&static_cast<const PixelSurface*>(layer.source)->image_, layer.transform, layer.area, layer.alpha});
    return collage_.compose(image_, areas, background, pieces);
}

void PixelSurface::glowBehind(const Filter& filter, int dx, int dy) {
    paintGlowBehind(image_.edit(), width(), height(), filter, dx, dy);
}

}  // namespace platform
