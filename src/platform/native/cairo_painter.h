#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/display/painter.h"
#include "platform/pixels/pixel_surface.h"

namespace platform {

class Brush;
class Fonts;

/// A surface in main memory.
class CairoSurface final : public PixelSurface {
public:
    CairoSurface(int width, int height, Brush& brush, Fonts& fonts);

    /// Premultiplied 0xAARRGGBB, row after row without gaps.
    std::span<const std::uint32_t> pixels() const { return {image_.at(0, 0), std::size_t(bounds().area())}; }

    /// Throws std::runtime_error when the file cannot be written.
    void writePng(const std::filesystem::path& file) const;

    void write(std::string_view text, const engine::Font& font, const engine::Matrix& transform,
               engine::Colour colour) override;

private:
    Fonts& fonts_;
};

/// Paints figures and layers itself, and leaves text and PNG files to Pango and Cairo. No font is touched before the
/// first text.
class CairoPainter final : public engine::Painter {
public:
    CairoPainter();
    ~CairoPainter() override;

    /// A surface whose pixels can be read: the picture of a window, or of a file.
    std::unique_ptr<CairoSurface> makeFrame(int width, int height);

    std::unique_ptr<engine::Surface> makeSurface(int width, int height) override { return makeFrame(width, height); }
    double textWidth(std::string_view text, const engine::Font& font) override;

private:
    std::unique_ptr<Brush> brush_;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace platform
