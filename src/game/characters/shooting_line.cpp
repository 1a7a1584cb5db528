/*
 * Converts a marker inside the shooter's clip into a segment in the layer's coordinates, then
 * tests targets against it.
 */
#include "game/characters/shooting_line.h"

namespace kibbo {

using namespace engine;

namespace {

/// A line that is narrower than this, in pixels, counts as upright.
constexpr double UPRIGHT_WIDTH = 1;

}  // namespace

ShootingLine::ShootingLine(const DisplayObject& shooter, DisplayObject& marker) {
    const double degrees = marker.rotation();
    // Width is measured unrotated, since a turned marker's width is that of its bounding box.
    marker.setRotation(0);
    const double length = marker.width();
    marker.setRotation(degrees);

    const Point along{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
    const Matrix toLayer =
        Matrix::translation(shooter.x(), shooter.y()) * Matrix::scaling(shooter.scaleX() < 0 ? -1 : 1, 1);
    p1 = toLayer.apply(marker.position());
    p2 = toLayer.apply(marker.position() + along * length);
    // hits() relies on p1 being the left end.
    if (p2.x < p1.x) std::swap(p1, p2);
}

bool ShootingLine::hits(const DisplayObject& target) const {
    const auto covers = [&target](Point at) { return target.hitTestPoint(target.parent()->localToGlobal(at), true); };
    const Point span = p2 - p1;
    // Avoids dividing by a span near zero.
    if (span.x < UPRIGHT_WIDTH)
        return covers({p1.x, std::clamp(target.y(), std::min(p1.y, p2.y), std::max(p1.y, p2.y))});
    // From (0, 0) to (100, 50), a target at x = 40 is tested at (40, 20).
    return target.x() >= p1.x && target.x() <= p2.x && covers(p1 + span * ((target.x() - p1.x) / span.x));
}

}  // namespace kibbo
