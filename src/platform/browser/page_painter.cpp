#include "platform/browser/page_painter.h"

#include <cstring>

#include "platform/browser/imports.h"

namespace platform {

using namespace engine;
namespace canvas = js::canvas;

namespace {

// The page reads these straight from memory.
static_assert(sizeof(Matrix) == 6 * sizeof(double) && sizeof(Colour) == 4 * sizeof(float));

bool isLettering(const Font& font) {
    return font.face == TextFormat::Face::lettering;
}

/// From a canvas's bytes R, G, B, A, not premultiplied, to premultiplied 0xAARRGGBB.
std::uint32_t premultiplied(std::uint32_t straight) {
    const std::uint32_t alpha = straight >> 24;
    const auto channel = [alpha](std::uint32_t value) { return (value * alpha + 127) / 255; };
    return alpha << 24 | channel(straight & 0xFF) << 16 | channel(straight >> 8 & 0xFF) << 8 |
           channel(straight >> 16 & 0xFF);
}

/// From an opaque pixel 0xAARRGGBB to bytes R, G, B, A. The picture is opaque, since the renderer lays it on a
/// background.
std::uint32_t swapped(std::uint32_t pixel) {
    return (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
}

/// The same for a row, four pixels to an instruction: the whole picture may change in a frame.
void swapRow(const std::uint32_t* from, std::uint32_t* to, int count) {
    using Bytes [[gnu::vector_size(16)]] = std::uint8_t;
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        Bytes bytes;
        std::memcpy(&bytes, from + x, sizeof bytes);
        bytes = __builtin_shufflevector(bytes, bytes, 2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
        std::memcpy(to + x, &bytes, sizeof bytes);
    }
    for (; x < count; ++x) to[x] = swapped(from[x]);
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

PageCanvas::PageCanvas(const PixelRect& place) : width_(place.width), straight_(std::size_t(place.area())) {
    canvas::place(place.x, place.y, place.width, place.height, straight_.data());
}

void PageCanvas::show(const Image& picture, std::span<const PixelRect> areas) {
    for (const PixelRect& area : areas) {
        if (area.empty()) continue;
        for (int y = area.y; y < area.bottom(); ++y) {
            swapRow(picture.at(area.x, y), &straight_[std::size_t(y) * width_ + area.x], area.width);
        }
        canvas::show(area.x, area.y, area.width, area.height);
    }
}

std::unique_ptr<Surface> PagePainter::makeSurface(int width, int height) {
    return std::make_unique<PageSurface>(std::max(width, 1), std::max(height, 1), brush_);
}

double PagePainter::textWidth(std::string_view text, const Font& font) {
    return canvas::measure(std::string(text).c_str(), isLettering(font), font.bold) * font.size;
}

}  // namespace platform
