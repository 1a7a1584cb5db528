#pragma once

#include "engine/display/painter.h"

namespace platform {

/// A canvas of the page.
class CanvasSurface final : public engine::Surface {
public:
    /// One that is out of sight.
    CanvasSurface(int width, int height);
    /// The one that the player sees, at a place in the window's device pixels. One exists at a time.
    explicit CanvasSurface(const engine::PixelRect& place);
    CanvasSurface(const CanvasSurface&) = delete;
    CanvasSurface& operator=(const CanvasSurface&) = delete;
    ~CanvasSurface() override;

    void clear(const engine::PixelRect& area, engine::Colour colour) override;
    /// A canvas knows no jagged edges, so figures are always smooth.
    void fill(std::span<const engine::Figure* const> figures, const engine::Matrix& transform,
              const engine::ColourTransform& colours, bool smooth) override;
    void write(std::string_view text, const engine::Font& font, const engine::Matrix& transform,
               engine::Colour colour) override;
    void blit(const engine::Surface& source, const engine::Matrix& transform, const engine::PixelRect& area,
              double alpha, Blend blend) override;
    std::unique_ptr<engine::Surface> glow(const engine::Filter& filter) const override;

private:
    int canvas_;  ///< the page's number for it
};

/// Draws with Canvas 2D.
class CanvasPainter final : public engine::Painter {
public:
    std::unique_ptr<engine::Surface> makeSurface(int width, int height) override;
    double textWidth(std::string_view text, const engine::Font& font) override;
};

}  // namespace platform
