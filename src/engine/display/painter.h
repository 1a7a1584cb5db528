#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/display/drawing.h"
#include "engine/display/pixel_rect.h"
#include "engine/display/text_format.h"

namespace engine {

struct Font {
    TextFormat::Face face = TextFormat::Face::lettering;
    double size = 14;   ///< pixels
    bool bold = false;  ///< the lettering is bold in any case

    friend bool operator==(const Font&, const Font&) = default;
};

/// Pixels with opacity. A surface works only with others of the same painter, and must not outlive it.
class Surface {
public:
    enum class Blend {
        over,  ///< lays the source on top
        mask,  ///< keeps what is there only as far as the source covers it
    };

    /// What one `blit` would lay over a surface.
    struct Layer {
        const Surface* source = nullptr;
        Matrix transform;
        PixelRect area;
        double alpha = 1;
    };

    /// Areas are composed in whole squares of this many pixels, as far as the surface reaches.
    static constexpr int CELL_SIZE = 16;

    virtual ~Surface() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect bounds() const { return {0, 0, width_, height_}; }

    /// Replaces the pixels of an area.
    virtual void clear(const PixelRect& area, Colour colour) = 0;

    /// Paints figures, back to front. Without `smooth` their edges may be jagged.
    virtual void fill(std::span<const Figure* const> figures, const Matrix& transform, const ColourTransform& colours,
                      bool smooth) = 0;

    /// Paints one line of UTF-8 text whose baseline starts at the transform's origin.
    virtual void write(std::string_view text, const Font& font, const Matrix& transform, Colour colour) = 0;

    /// Changes `area` with the pixels of another surface. A move by whole pixels is exact and much the fastest; any
    /// other transform interpolates, and the source's edges go on for ever.
    virtual void blit(const Surface& source, const Matrix& transform, const PixelRect& area, double alpha,
                      Blend blend) = 0;

    /// Replaces areas, which may overlap, with a background and the layers over it, back to front, and gives a few
    /// areas that hold every pixel that changed. A surface that can read its pixels does better than this by leaving
    /// out all that would not show, or shows as it does already.
    virtual std::vector<PixelRect> compose(std::span<const PixelRect> areas, Colour background,
                                           std::span<const Layer> layers) {
        for (const PixelRect& area : areas) {
            clear(area, background);
            for (const Layer& layer : layers)
                if (const PixelRect shared = area.intersection(layer.area); !shared.empty())
                    blit(*layer.source, layer.transform, shared, layer.alpha, Blend::over);
        }
        return {areas.begin(), areas.end()};
    }

    /// Lays its blurred silhouette behind its pixels, in the filter's colour and strength and moved by dx, dy: a glow,
    /// or a drop shadow. The filter's blur counts pixels here; its distance is left to the caller.
    virtual void glowBehind(const Filter& filter, int dx, int dy) = 0;

    /// A surface that is kept for later may hold its pixels in fewer bytes meanwhile: `pack` gives the bytes that they
    /// take then, and nothing may use the surface but `unpack` until it is unpacked. That gives the bytes that it
    /// takes once it is, which may be more than before it was packed.
    virtual std::size_t pack() { return std::size_t(width_) * std::size_t(height_) * 4; }
    virtual std::size_t unpack() { return std::size_t(width_) * std::size_t(height_) * 4; }

protected:
    Surface(int width, int height) : width_(width), height_(height) {}

private:
    int width_;
    int height_;
};

/// All that a platform supplies for drawing.
class Painter {
public:
    virtual ~Painter() = default;

    /// A transparent surface of at least one pixel each way.
    virtual std::unique_ptr<Surface> makeSurface(int width, int height) = 0;

    /// How far one line of UTF-8 text advances, in pixels. It is proportional to the font's size.
    virtual double textWidth(std::string_view text, const Font& font) = 0;
};

}  // namespace engine
