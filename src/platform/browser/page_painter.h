#pragma once

#include <vector>

#include "engine/display/painter.h"
#include "platform/pixels/brush.h"
#include "platform/pixels/pixel_surface.h"

namespace platform {

/// Pixels in the module's own memory. A canvas takes as long for one call as the module for a small drawing, and a
/// browser without a graphics card composes no faster than the module does, but knows nothing of what holds still.
class PageSurface final : public PixelSurface {
public:
    PageSurface(int width, int height, Brush& brush);

    /// Only text is left to the page, which sets it on a canvas and gives back its pixels.
    void write(std::string_view text, const engine::Font& font, const engine::Matrix& transform,
               engine::Colour colour) override;
};

/// The canvas that the player sees, at a place in the window's device pixels, showing a picture. One exists at a time.
class PageCanvas {
public:
    PageCanvas(const engine::PixelRect& place, const Image& picture);
    PageCanvas(const PageCanvas&) = delete;
    PageCanvas& operator=(const PageCanvas&) = delete;

    /// Hands the canvas the areas of the picture that have changed, one call each.
    void show(std::span<const engine::PixelRect> areas);
};

class PagePainter final : public engine::Painter {
public:
    std::unique_ptr<engine::Surface> makeSurface(int width, int height) override;
    double textWidth(std::string_view text, const engine::Font& font) override;

private:
    Brush brush_;
};

}  // namespace platform
