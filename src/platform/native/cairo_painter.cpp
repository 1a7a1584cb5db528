/*
 * Gives the painter its surfaces, and uses Cairo for what they leave to it: text and PNG files.
 * For each such task a short-lived Cairo context is laid over the surface's own pixels, so nothing
 * is copied back afterwards. All surfaces of a painter share its brush and fonts, and so must not
 * outlive it.
 */
#include "platform/native/cairo_painter.h"

#include <cairo.h>

#include <stdexcept>

#include "platform/native/fonts.h"
#include "platform/pixels/brush.h"
#include "platform/pixels/lanes.h"

namespace platform {

using namespace engine;

namespace {

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Cairo's pixels are premultiplied 0xAARRGGBB, as ours are on the desktop.
static_assert(lanes::RED_SHIFT == 16 && lanes::BLUE_SHIFT == 0);

// Borrows the pixels, which must stay in place while the context lives. Cairo takes only writable
// memory, hence the cast; a caller that draws must pass pixels it may change.
Context contextOn(const std::uint32_t* pixels, int width, int height) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels));
    cairo_surface_t* image = cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4);
    Context context(cairo_create(image), cairo_destroy);
    // The context holds its own reference, so the image goes when the context does.
    cairo_surface_destroy(image);
    return context;
}

}  // namespace

CairoSurface::CairoSurface(int width, int height, Brush& brush, Fonts& fonts)
    : PixelSurface(width, height, brush), fonts_(fonts) {}

void CairoSurface::writePng(const std::filesystem::path& file) const {
    const Context context = contextOn(image_.at(0, 0), width(), height());
    if (cairo_surface_write_to_png(cairo_get_target(context.get()), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

void CairoSurface::write(std::string_view text, const Font& font, const Matrix& transform, Colour colour) {
    // A transform without an inverse, such as a scale of 0, would put the context into an error
    // state.
    if (!transform.inverted()) return;
    const Context context = contextOn(image_.edit(), width(), height());
    const cairo_matrix_t matrix{transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty};
    cairo_set_matrix(context.get(), &matrix);
    fonts_.addOutlines(context.get(), text, font);
    cairo_set_source_rgba(context.get(), colour.red, colour.green, colour.blue, colour.alpha);
    cairo_fill(context.get());
}

CairoPainter::CairoPainter() : brush_(std::make_unique<Brush>()), fonts_(std::make_unique<Fonts>()) {}

CairoPainter::~CairoPainter() = default;

std::unique_ptr<CairoSurface> CairoPainter::makeFrame(int width, int height) {
    // A side of 0 or less becomes 1, so 0x50 gives a surface of 1x50.
    return std::make_unique<CairoSurface>(std::max(width, 1), std::max(height, 1), *brush_, *fonts_);
}

double CairoPainter::textWidth(std::string_view text, const Font& font) {
    return fonts_->width(text, font);
}

}  // namespace platform
