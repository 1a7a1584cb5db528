#include "platform/browser/page_painter.h"

#include <cstring>

#include "platform/browser/imports.h"
#include "platform/pixels/lanes.h"

namespace platform {

using namespace engine;
namespace canvas = js::canvas;

namespace {

// The page reads these straight from memory.
static_assert(sizeof(Matrix) == 6 * sizeof(double) && sizeof(Colour) == 4 * sizeof(float));

bool isLettering(const Font& font) {
    return font.face == TextFormat::Face::lettering;
}

/// From a canvas's pixel, not premultiplied, to one of ours: both have their bytes in the same order, alpha last.
std::uint32_t premultiplied(std::uint32_t straight) {
    const std::uint32_t alpha = straight >> 24;
    const auto channel = [&](int shift) { return ((straight >> shift & 0xFF) * alpha + 127) / 255 << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

std::uint32_t over(std::uint32_t top, std::uint32_t bottom) {
    const std::uint32_t keep = 255 - (top >> 24);
    const auto part = [keep](std::uint32_t value) { return (value * keep + 127) / 255; };
    return top + (part(bottom >> 24) << 24 | part(bottom >> 16 & 0xFF) << 16 | part(bottom >> 8 & 0xFF) << 8 |
                  part(bottom & 0xFF));
}

}  // namespace

PageSurface::PageSurface(int width, int height, Brush& brush) : PixelSurface(width, height, brush) {}

void PageSurface::write(std::string_view text, const Font& font, const Matrix& transform, Colour colour) {
    std::vector<std::uint32_t> letters(bounds().area());
    canvas::setText(std::string(text).c_str(), isLettering(font), font.bold, font.size, transform, colour, width(),
                    height(), letters.data());
    std::uint32_t* pixels = image_.edit();
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (letters[i] >> 24) pixels[i] = over(premultiplied(letters[i]), pixels[i]);
}

PageCanvas::PageCanvas(const PixelRect& place, const Image& picture) {
    // The picture is opaque, since the renderer lays it on a background, so its pixels are those that a canvas takes.
    static_assert(lanes::RED_SHIFT == 0 && lanes::BLUE_SHIFT == 16);
    canvas::place(place.x, place.y, picture.width(), picture.height(), picture.at(0, 0));
}

void PageCanvas::show(std::span<const PixelRect> areas) {
    for (const PixelRect& area : areas)
        if (!area.empty()) canvas::show(area.x, area.y, area.width, area.height);
}

std::unique_ptr<Surface> PagePainter::makeSurface(int width, int height) {
    return std::make_unique<PageSurface>(std::max(width, 1), std::max(height, 1), brush_);
}

double PagePainter::textWidth(std::string_view text, const Font& font) {
    return canvas::measure(std::string(text).c_str(), isLettering(font), font.bold) * font.size;
}

}  // namespace platform
