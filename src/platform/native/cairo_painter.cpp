#include "platform/native/cairo_painter.h"

#include <cairo.h>

#include <stdexcept>

#include "platform/common/glow.h"
#include "platform/native/cairo_figures.h"
#include "platform/native/fonts.h"

namespace platform {

using namespace engine;

namespace {

void addRectangle(cairo_t* context, const PixelRect& area) {
    cairo_rectangle(context, area.x, area.y, area.width, area.height);
}

}  // namespace

CairoSurface::CairoSurface(int width, int height, Fonts& fonts) : Surface(width, height), fonts_(fonts) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    context_ = cairo_create(image);
    cairo_surface_destroy(image);
    if (cairo_status(context_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a picture of " + std::to_string(width) + "x" + std::to_string(height));
}

CairoSurface::~CairoSurface() {
    cairo_destroy(context_);
}

std::uint32_t* CairoSurface::data() const {
    cairo_surface_t* image = cairo_get_target(context_);
    cairo_surface_flush(image);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(image));
}

void CairoSurface::writePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(cairo_get_target(context_), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

void CairoSurface::clear(const PixelRect& area, Colour colour) {
    cairo_save(context_);
    cairo_set_operator(context_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(context_, colour.red, colour.green, colour.blue, colour.alpha);
    addRectangle(context_, area);
    cairo_fill(context_);
    cairo_restore(context_);
}

void CairoSurface::fill(std::span<const Figure* const> figures, const Matrix& transform, const ColourTransform& colours,
                        bool smooth) {
    cairo_save(context_);
    cairo_set_antialias(context_, smooth ? CAIRO_ANTIALIAS_GOOD : CAIRO_ANTIALIAS_NONE);
    if (setTransform(context_, transform))
        for (const Figure* figure : figures) paintFigure(context_, *figure, colours);
    cairo_restore(context_);
}

void CairoSurface::write(std::string_view text, const Font& font, const Matrix& transform, Colour colour) {
    cairo_save(context_);
    if (setTransform(context_, transform)) {
        fonts_.addOutlines(context_, text, font);
        cairo_set_source_rgba(context_, colour.red, colour.green, colour.blue, colour.alpha);
        cairo_fill(context_);
    }
    cairo_restore(context_);
}

void CairoSurface::blit(const Surface& source, const Matrix& transform, const PixelRect& area, double alpha,
                        Blend blend) {
    cairo_save(context_);
    addRectangle(context_, area);
    cairo_clip(context_);
    if (setTransform(context_, transform)) {
        cairo_set_source_surface(context_, cairo_get_target(static_cast<const CairoSurface&>(source).context_), 0, 0);
        if (transform != Matrix::translation(std::round(transform.tx), std::round(transform.ty))) {
            cairo_pattern_set_filter(cairo_get_source(context_), CAIRO_FILTER_BILINEAR);
            cairo_pattern_set_extend(cairo_get_source(context_), CAIRO_EXTEND_PAD);
        }
        cairo_set_operator(context_, blend == Blend::mask ? CAIRO_OPERATOR_DEST_IN : CAIRO_OPERATOR_OVER);
        cairo_paint_with_alpha(context_, alpha);
    }
    cairo_restore(context_);
}

std::unique_ptr<Surface> CairoSurface::glow(const Filter& filter) const {
    auto result = std::make_unique<CairoSurface>(width(), height(), fonts_);
    paintGlow(data(), result->data(), width(), height(), filter);
    cairo_surface_mark_dirty(cairo_get_target(result->context_));
    return result;
}

CairoPainter::CairoPainter() : fonts_(std::make_unique<Fonts>()) {}

CairoPainter::~CairoPainter() = default;

std::unique_ptr<CairoSurface> CairoPainter::makeFrame(int width, int height) {
    return std::make_unique<CairoSurface>(std::max(width, 1), std::max(height, 1), *fonts_);
}

double CairoPainter::textWidth(std::string_view text, const Font& font) {
    return fonts_->width(text, font);
}

}  // namespace platform
