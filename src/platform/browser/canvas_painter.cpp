/*
 * Draws the engine's figures, text and surfaces on the page's canvases. A surface owns one canvas,
 * known by a number, and hands that number to the page's functions. Drawing of figures and text
 * runs between begin, which sets the target and transform, and end; the helpers for paths and
 * paints rely on that current canvas and so work only in between. Glows alone are reckoned here,
 * on pixels read back from the page.
 */
#include "platform/browser/canvas_painter.h"

#include "platform/browser/imports.h"
#include "platform/common/glow.h"

namespace platform {

using namespace engine;
namespace canvas = js::canvas;

namespace {

// The page reads these straight from memory.
static_assert(sizeof(Matrix) == 6 * sizeof(double) && sizeof(Colour) == 4 * sizeof(float));

bool isLettering(const Font& font) {
    return font.face == TextFormat::Face::lettering;
}

void trace(const Path& path) {
    canvas::trace(path.verbs.data(), int(path.verbs.size()), path.coordinates.data());
}

/// A canvas has no transform for a gradient alone, so this moves the gradient's points. That is exact for a linear
/// one; a radial one stays round.
void setGradient(const Gradient& gradient, const Matrix& m) {
    const Point from = m.apply(gradient.from), to = m.apply(gradient.to);
    const double determinant = m.a * m.d - m.b * m.c;
    if (gradient.radial) {
        // A circle cannot become an ellipse here, so the radius grows by the mean of the stretch:
        // 2 across and 8 down give the root of 16, which is 4.
        return canvas::setRadial(from.x, from.y, to.x, to.y, gradient.radius * std::sqrt(std::abs(determinant)));
    }
    // The lines of equal colour are skewed along with everything else, and the new axis is square to them.
    const Point axis = gradient.to - gradient.from;
    // With x doubled and an axis of (1, 1) from the origin, across is (1, 2) and the end is (0.8,
    // 1.6). Merely moving the old end would give (2, 1) and tilt the lines of equal colour. A
    // square of 0, from an axis without length for one, would divide by zero, so the moved end
    // serves.
    const Point across{m.d * axis.x - m.b * axis.y, m.a * axis.y - m.c * axis.x};
    const double square = across.x * across.x + across.y * across.y;
    const Point end = square > 0 ? from + across * (determinant * (axis.x * axis.x + axis.y * axis.y) / square) : to;
    canvas::setLinear(from.x, from.y, end.x, end.y);
}

void setPaint(const Paint& paint, const ColourTransform& colours, bool placeGradient) {
    if (!paint.gradient) return canvas::setColour(colours.apply(paint.colour));
    setGradient(*paint.gradient, placeGradient ? paint.gradient->transform : Matrix{});
    for (const Gradient::Stop& stop : paint.gradient->stops) {
        Colour colour = colours.apply(stop.colour);
        // The paint's own alpha fades the whole gradient, after the colour transform has been
        // applied to the stop.
        colour.alpha *= paint.colour.alpha;
        // A canvas gradient throws on an offset outside 0 to 1.
        canvas::addStop(std::clamp(stop.offset, 0.0f, 1.0f), colour);
    }
}

void paintFigure(const Figure& figure, const ColourTransform& colours) {
    // The clip is traced and set before the figure's path, since both go through the same current
    // path. It holds for fill and stroke alike, and must be undone before the next figure.
    if (figure.clip) {
        trace(*figure.clip);
        canvas::clip();
    }
    trace(figure.path);
    if (const std::optional<Paint>& fill = figure.fill) {
        // Unlike a stroke, whose pen would change too, a fill can have the gradient's transform as the canvas's.
        setPaint(*fill, colours, false);
        canvas::fill(figure.evenOdd, fill->gradient ? &fill->gradient->transform : nullptr);
    }
    // A canvas ignores a line width of 0 and would keep the one set before, so such a stroke is
    // skipped.
    if (const std::optional<Stroke>& stroke = figure.stroke; stroke && stroke->width > 0) {
        setPaint(stroke->paint, colours, true);
        canvas::stroke(stroke->width, int(stroke->cap), int(stroke->join), Stroke::MITER_LIMIT, stroke->dashes.data(),
                       int(stroke->dashes.size()));
    }
    if (figure.clip) canvas::unclip();
}

}  // namespace

CanvasSurface::CanvasSurface(int width, int height) : Surface(width, height), canvas_(canvas::create(width, height)) {}

CanvasSurface::CanvasSurface(const PixelRect& place)
    : Surface(place.width, place.height), canvas_(canvas::show(place.x, place.y, place.width, place.height)) {}

// The number is all that ties the surface to its canvas, so the page has to be told when it goes.
CanvasSurface::~CanvasSurface() {
    canvas::destroy(canvas_);
}

void CanvasSurface::clear(const PixelRect& area, Colour colour) {
    canvas::clear(canvas_, area.x, area.y, area.width, area.height, colour);
}

void CanvasSurface::fill(std::span<const Figure* const> figures, const Matrix& transform,
                         const ColourTransform& colours, bool /*smooth*/) {
    canvas::begin(canvas_, transform);
    for (const Figure* figure : figures) paintFigure(*figure, colours);
    canvas::end();
}

void CanvasSurface::write(std::string_view text, const Font& font, const Matrix& transform, Colour colour) {
    canvas::begin(canvas_, transform);
    canvas::setColour(colour);
    // The view need not end in a zero, which the page needs to find the end of the text, hence the
    // copy.
    canvas::write(std::string(text).c_str(), isLettering(font), font.bold, font.size);
    canvas::end();
}

void CanvasSurface::blit(const Surface& source, const Matrix& transform, const PixelRect& area, double alpha,
                         Blend blend) {
    // The source has to be a CanvasSurface too; the cast does not check.
    const int from = static_cast<const CanvasSurface&>(source).canvas_;
    const int dx = int(std::round(transform.tx)), dy = int(std::round(transform.ty));
    // A plain shift by whole pixels can be copied without resampling. A shift of 12.4 rounds to
    // 12, no longer equals the transform, and takes the general way, as do scaling and masks.
    if (blend == Blend::over && transform == Matrix::translation(dx, dy)) {
        canvas::copy(canvas_, from, dx, dy, area.x, area.y, area.width, area.height, alpha);
    } else {
        canvas::blit(canvas_, from, transform, area.x, area.y, area.width, area.height, alpha, blend == Blend::mask);
    }
}

// The canvas's own blurs are Gaussian, reach further than a filter's box, and are missing from some browsers.
std::unique_ptr<Surface> CanvasSurface::glow(const Filter& filter) const {
    std::vector<std::uint32_t> source(bounds().area()), pixels(source.size());
    canvas::readPixels(canvas_, source.data());
    paintGlow(source.data(), pixels.data(), width(), height(), filter);

    const auto byte = [](float channel) { return std::uint32_t(std::lround(channel * 255)); };
    const Colour colour = filter.colour;
    const std::uint32_t straight = byte(colour.blue) << 16 | byte(colour.green) << 8 | byte(colour.red);
    // Only the alpha of the painted glow is kept. Each pixel takes the filter's colour, not
    // multiplied by alpha, with red in the lowest byte.
    for (std::uint32_t& pixel : pixels) pixel = (pixel & 0xFF000000) | straight;

    auto result = std::make_unique<CanvasSurface>(width(), height());
    canvas::writePixels(result->canvas_, pixels.data());
    return result;
}

std::unique_ptr<Surface> CanvasPainter::makeSurface(int width, int height) {
    // An empty canvas cannot be read or drawn from, so 0 by 30 becomes 1 by 30.
    return std::make_unique<CanvasSurface>(std::max(width, 1), std::max(height, 1));
}

double CanvasPainter::textWidth(std::string_view text, const Font& font) {
    // The page measures for a size of 1, and the width grows in proportion to the font's size.
    return canvas::measure(std::string(text).c_str(), isLettering(font), font.bold) * font.size;
}

}  // namespace platform
