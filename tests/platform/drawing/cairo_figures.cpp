/*
 * Draws a figure with plain Cairo calls. A caller sets the transform first, because Cairo applies
 * it to path points as they are added and to a gradient when it becomes the source. paintFigure
 * then lays down the optional clip, the fill and the stroke in that order, so the stroke lies over
 * the fill. It leaves the context with an empty path, ready for the next figure.
 */
#include "platform/drawing/cairo_figures.h"

#include <array>
#include <numeric>

namespace platform {

using namespace engine;

namespace {

// Filled by position in Cairo's order xx, yx, xy, yy, x0, y0, so b is the share of x that goes
// into y.
cairo_matrix_t toCairo(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

void addPath(cairo_t* context, const Path& path) {
    // Coordinates lie in one flat run, and each verb must step past exactly what it used: move,
    // line, curve and close take 2 + 2 + 6 + 0 = 10 floats.
    const float* at = path.coordinates.data();
    for (const Path::Verb verb : path.verbs) {
        switch (verb) {
            case Path::Verb::move:
                cairo_move_to(context, at[0], at[1]);
                at += 2;
                break;
            case Path::Verb::line:
                cairo_line_to(context, at[0], at[1]);
                at += 2;
                break;
            case Path::Verb::curve:
                cairo_curve_to(context, at[0], at[1], at[2], at[3], at[4], at[5]);
                at += 6;
                break;
            case Path::Verb::close: cairo_close_path(context); break;
        }
    }
}

void setPaint(cairo_t* context, const Paint& paint, const ColourTransform& colours) {
    const Gradient* gradient = paint.gradient.get();
    if (!gradient) {
        const Colour colour = colours.apply(paint.colour);
        cairo_set_source_rgba(context, colour.red, colour.green, colour.blue, colour.alpha);
        return;
    }
    const Point from = gradient->from, to = gradient->to;
    cairo_pattern_t* pattern = gradient->radial
                                   ? cairo_pattern_create_radial(from.x, from.y, 0, to.x, to.y, gradient->radius)
                                   : cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    for (const Gradient::Stop& stop : gradient->stops) {
        const Colour colour = colours.apply(stop.colour);
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, colour.red, colour.green, colour.blue,
                                          colour.alpha * paint.colour.alpha);
    }
    // Cairo wants the matrix from the figure's space to the gradient's, the inverse of the one
    // stored. A transform without an inverse falls back to the identity.
    const cairo_matrix_t toGradient = toCairo(gradient->transform.inverted().value_or(Matrix{}));
    cairo_pattern_set_matrix(pattern, &toGradient);
    cairo_set_source(context, pattern);
    // The context holds its own reference to the pattern, so ours is given up here.
    cairo_pattern_destroy(pattern);
}

void setPen(cairo_t* context, const Stroke& stroke) {
    // Both tables are indexed by enum value, so their order has to match that of Stroke's Cap and
    // Join.
    constexpr std::array CAPS{CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_SQUARE};
    constexpr std::array JOINS{CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_BEVEL};
    cairo_set_line_width(context, stroke.width);
    cairo_set_line_cap(context, CAPS[std::size_t(stroke.cap)]);
    cairo_set_line_join(context, JOINS[std::size_t(stroke.join)]);
    cairo_set_miter_limit(context, Stroke::MITER_LIMIT);
    const std::vector<double> dashes(stroke.dashes.begin(), stroke.dashes.end());
    // Cairo puts the context into an error state if all dashes are zero, so such a list is passed
    // with a count of 0 and gives a solid line. The sum starts from 0.0 because an int would drop
    // fractions: 0.4 + 0.4 would stay 0.
    const bool dashed = std::accumulate(dashes.begin(), dashes.end(), 0.0) > 0;
    cairo_set_dash(context, dashes.data(), dashed ? int(dashes.size()) : 0, 0);
}

}  // namespace

bool setTransform(cairo_t* context, const Matrix& transform) {
    // Zero, subnormal, infinite and NaN determinants all fail here, before the context is touched.
    // For example, 2, 1, 4, 2 gives 2 * 2 - 1 * 4 = 0.
    if (!std::isnormal(transform.a * transform.d - transform.b * transform.c)) return false;
    const cairo_matrix_t matrix = toCairo(transform);
    cairo_set_matrix(context, &matrix);
    return true;
}

void paintFigure(cairo_t* context, const Figure& figure, const ColourTransform& colours) {
    if (figure.clip) {
        // A Cairo clip can only shrink, so the saved state is what brings back the full area
        // afterwards. The clip uses the winding rule whatever the figure's own rule is, and
        // cairo_clip empties the path for the outline that follows.
        cairo_save(context);
        addPath(context, *figure.clip);
        cairo_set_fill_rule(context, CAIRO_FILL_RULE_WINDING);
        cairo_clip(context);
    }
    addPath(context, figure.path);
    if (figure.fill) {
        setPaint(context, *figure.fill, colours);
        cairo_set_fill_rule(context, figure.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        cairo_fill_preserve(context);
    }
    if (figure.stroke) {
        setPaint(context, figure.stroke->paint, colours);
        setPen(context, *figure.stroke);
        cairo_stroke_preserve(context);
    }
    // Fill and stroke both preserve the path, and cairo_restore does not bring back an older one.
    // Without this the next figure would include this outline.
    cairo_new_path(context);
    if (figure.clip) cairo_restore(context);
}

}  // namespace platform
