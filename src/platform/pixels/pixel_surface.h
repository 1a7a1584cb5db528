#pragma once

#include <memory>

#include "engine/display/painter.h"
#include "platform/pixels/collage.h"
#include "platform/pixels/image.h"

namespace platform {

class Brush;

/// A surface whose pixels lie in main memory and are painted there, on the desktop and in the browser alike; each
/// platform adds only how letters are set. A painter mixes its own surfaces only, so every source is one of these.
class PixelSurface : public engine::Surface {
public:
    PixelSurface(int width, int height, Brush& brush);

    const Image& image() const { return image_; }

    void clear(const engine::PixelRect& area, engine::Colour colour) override;
    void fill(std::span<const engine::Figure* const> figures, const engine::Matrix& transform,
              const engine::ColourTransform& colours, bool smooth) override;
    void blit(const engine::Surface& source, const engine::Matrix& transform, const engine::PixelRect& area,
              double alpha, Blend blend) override;
    std::vector<engine::PixelRect> compose(std::span<const engine::PixelRect> areas, engine::Colour background,
                                           std::span<const Layer> layers) override;
    void glowBehind(const engine::Filter& filter, int dx, int dy) final;
    std::size_t pack() final { return image_.pack(); }
    std::size_t unpack() final { return image_.unpack(); }

protected:
    Brush& brush() const { return brush_; }

    Image image_;

private:
    Collage collage_;
    Brush& brush_;
};

}  // namespace platform
