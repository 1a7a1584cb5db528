/*
 * Prepares a fill's colours so that a gradient's pixels need only an offset and a table lookup.
 * The constructor inverts the way from a unit gradient to the pixels and picks a table length to
 * suit its size there. Only then can `tabulate` blend the stops, since it spreads them over
 * `lastShade_`.
 */
#include "platform/pixels/shader.h"

namespace platform {

using namespace engine;

namespace {

/// A focus is kept just inside its circle.
constexpr float LEAST_ROOM = 0.002f;

constexpr double SHADES_PER_PIXEL = 2;

Colour between(Colour from, Colour to, float share) {
    return {from.red + (to.red - from.red) * share, from.green + (to.green - from.green) * share,
            from.blue + (to.blue - from.blue) * share, from.alpha + (to.alpha - from.alpha) * share};
}

}  // namespace

Shader::Shader(const Paint& paint, const Matrix& transform, const ColourTransform& colours) {
    const Gradient* gradient = paint.gradient.get();
    if (!gradient || gradient->stops.empty()) {
        shades_[0] = gradient ? 0 : lanes::pixelOf(colours.apply(paint.colour));
        opaque_ = shades_[0] >> 24 == 255;
        return;
    }
    const Point from = gradient->from, axis = gradient->to - from;
    // Leads from the unit gradient to the drawing: for a linear one from (10, 0) to (30, 0), x = 0
    // lands on 10 and x = 1 on 30.
    const Matrix unit = gradient->radial ? Matrix{gradient->radius, 0, 0, gradient->radius, from.x, from.y}
                                         : Matrix{axis.x, axis.y, -axis.y, axis.x, from.x, from.y};
    const Matrix forth = transform * gradient->transform * unit;
    // A gradient squashed flat has no inverse. It stays plain with `lastShade_` at 0, and
    // `tabulate` then puts the last stop's colour into the only shade.
    if (const std::optional<Matrix> back = forth.inverted()) {
        kind_ = gradient->radial ? Kind::radial : Kind::linear;
        back_ = *back;
        const double length = std::max(Point{forth.a, forth.b}.length(), Point{forth.c, forth.d}.length());
        lastShade_ = int(std::min(double(shades_.size() - 1), 1 + length * SHADES_PER_PIXEL));
    }
    if (kind_ == Kind::radial) {
        centreX_ = float(axis.x / gradient->radius);
        centreY_ = float(axis.y / gradient->radius);
        room_ = std::max(1 - centreX_ * centreX_ - centreY_ * centreY_, LEAST_ROOM);
    }
    tabulate(paint, colours);
}

void Shader::tabulate(const Paint& paint, const ColourTransform& colours) {
    const std::vector<Gradient::Stop>& stops = paint.gradient->stops;
    const auto colourOf = [&](const Gradient::Stop& stop) {
        Colour colour = colours.apply(stop.colour);
        colour.alpha *= paint.colour.alpha;
        return colour;
    };
    int shade = 0;
    // The first stop is paired with itself, so its colour also fills the shades ahead of it. With
    // a last shade of 100 and stops at 0.25 and 0.75, shades 0 to 24 take the first colour, 25 to
    // 74 blend, and 75 to 100 are left for the fill below.
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const Gradient::Stop& before = stops[i == 0 ? 0 : i - 1];
        const Colour from = colourOf(before), to = colourOf(stops[i]);
        const float begin = before.offset * float(lastShade_), end = stops[i].offset * float(lastShade_);
        const float slope = end > begin ? 1 / (end - begin) : 0;
        for (; shade <= lastShade_ && float(shade) < end; ++shade)
            shades_[shade] = lanes::pixelOf(between(from, to, (float(shade) - begin) * slope));
    }
    std::fill(shades_.begin() + shade, shades_.begin() + lastShade_ + 1, lanes::pixelOf(colourOf(stops.back())));
    opaque_ = std::all_of(stops.begin(), stops.end(), [&](const auto& stop) { return colourOf(stop).alpha >= 1; });
}

}  // namespace platform
