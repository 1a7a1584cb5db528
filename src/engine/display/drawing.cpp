/*
 * Builds vector outlines and answers two questions about them: how far they reach and whether they
 * cover a point. Curves are never solved exactly; forEachSegment flattens a path into straight
 * pieces, and the fill test, the stroke test and the bounds all work on those same pieces, so they
 * agree with each other. The Drawing constructor measures its figures once and keeps the results
 * in step with the figure list. Drawing::contains then uses these rectangles to rule out figures
 * cheaply before it walks a path.
 */
#include "engine/display/drawing.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int CURVE_SEGMENTS = 12;
constexpr double CIRCLE_HANDLE = 0.5522847498;  // of the radius, for a quarter circle made of one cubic curve

/// Calls `visit(from, to, drawn)` for each straight piece of the path. A piece that only closes an open outline for
/// filling is not `drawn`.
template <class Visit>
void forEachSegment(const Path& path, Visit visit) {
    // This pointer runs through the coordinates in step with the verbs and is not checked against
    // the end, so each verb must have its full share of numbers. `visit` must not add to the path,
    // as growth could move the array.
    const float* coordinate = path.coordinates.data();
    const auto take = [&coordinate] {
        coordinate += 2;
        return Point{coordinate[-2], coordinate[-1]};
    };
    Point start;
    Point pen;
    const auto lineTo = [&](Point to, bool drawn) {
        // An undrawn closing piece of no length is skipped, but a drawn one is still visited, so
        // visitors must cope with from == to.
        if (drawn || to != pen) visit(pen, to, drawn);
        pen = to;
    };
    for (const Path::Verb verb : path.verbs) {
        switch (verb) {
            case Path::Verb::move:
                // Filling treats each outline as closed, so the previous one is joined back to its
                // start before the pen jumps. On the first move pen and start are still equal and
                // nothing is visited.
                lineTo(start, false);
                pen = start = take();
                break;
            case Path::Verb::line: lineTo(take(), true); break;
            case Path::Verb::curve: {
                const Point p0 = pen, p1 = take(), p2 = take(), p3 = take();
                for (int i = 1; i <= CURVE_SEGMENTS; ++i) {
                    // The last step has t = 1 and u = 0, which lands on p3 itself, so the next
                    // piece starts without a gap.
                    const double t = double(i) / CURVE_SEGMENTS, u = 1 - t;
                    lineTo(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t), true);
                }
                break;
            }
            case Path::Verb::close: lineTo(start, true); break;
        }
    }
    lineTo(start, false);
}

// Follows a ray from the point to the right and adds 1 for each piece that crosses it towards
// greater y, -1 for the other way. In a rectangle from (0, 0) to (10, 10), the point (5, 5) meets
// only the right side, at x = 10, so the winding is 1.
bool encloses(const Path& path, Point point, bool evenOdd) {
    int winding = 0;
    forEachSegment(path, [&](Point from, Point to, bool) {
        // Only one end counts a y equal to the point's as its side, so a corner shared by two
        // pieces isn't counted twice. Level pieces drop out here too, which keeps the division
        // below from dividing by zero.
        if ((from.y <= point.y) == (to.y <= point.y)) return;
        const double crossing = from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x);
        if (crossing > point.x) winding += to.y > from.y ? 1 : -1;
    });
    // Each crossing changes the winding by one, so its parity is also that of the number of
    // crossings; comparing with 0 works for negative windings as well.
    return evenOdd ? winding % 2 != 0 : winding != 0;
}

bool passesNear(const Path& path, Point point, double distance) {
    bool near = false;
    forEachSegment(path, [&](Point from, Point to, bool drawn) {
        if (!drawn || near) return;
        const Point along = to - from, offset = point - from;
        const double squared = along.x * along.x + along.y * along.y;
        // The nearest place on the piece, from 0 at its start to 1 at its end. For a piece from
        // (0, 0) to (10, 0) and the point (13, 4) it is 1.3, clamped to 1, and the distance is 5.
        // A piece without length counts as its start point.
        const double t = squared > 0 ? std::clamp((offset.x * along.x + offset.y * along.y) / squared, 0.0, 1.0) : 0;
        near = (offset - along * t).length() <= distance;
    });
    return near;
}

std::optional<Rect> boundsOf(const Figure& figure) {
    std::optional<Rect> bounds = figure.path.bounds();
    if (!bounds) return bounds;
    // Half the width lies on either side of the outline. Corners that stand out further are left
    // to overshoot.
    if (figure.stroke) bounds = bounds->inflated(figure.stroke->width / 2, figure.stroke->width / 2);
    if (!figure.clip) return bounds;
    const Rect shown = bounds->intersection(figure.clip->bounds().value_or(Rect{}));
    return shown.empty() ? std::nullopt : std::optional(shown);
}

void append(Path& path, Point point) {
    path.coordinates.push_back(float(point.x));
    path.coordinates.push_back(float(point.y));
}

/// How far a stroke's corners may stand out beyond half its width.
double overshoot(const Stroke& stroke) {
    // A miter may reach MITER_LIMIT / 2 widths from the line, of which half a width is counted
    // already: for width 2 that is 4 - 1 = 3 more. This also covers a square cap, whose corner
    // reaches about 0.71 widths, less than the 0.75 allowed below.
    if (stroke.join == Stroke::Join::miter) return stroke.width * (Stroke::MITER_LIMIT - 1) / 2;
    return stroke.cap == Stroke::Cap::square ? stroke.width / 4 : 0;
}

}  // namespace

Path Path::rectangle(const Rect& rect) {
    Path path;
    path.moveTo({rect.left(), rect.top()}).lineTo({rect.right(), rect.top()});
    path.lineTo({rect.right(), rect.bottom()}).lineTo({rect.left(), rect.bottom()}).close();
    return path;
}

Path Path::ellipse(const Rect& rect) {
    const Point centre = rect.centre();
    Point from{rect.width / 2, 0};
    Point to{0, rect.height / 2};
    Path path;
    path.moveTo(centre + from);
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Each control point leaves its end of the quarter parallel to the other half-axis, so
        // neighbouring quarters join smoothly. For a 100 by 50 rectangle the first quarter runs
        // from (50, 0) to (0, 25) around the centre.
        path.curveTo(centre + from + to * CIRCLE_HANDLE, centre + to + from * CIRCLE_HANDLE, centre + to);
        const Point opposite = -from;
        from = to;
        to = opposite;
    }
    path.close();
    return path;
}

Path& Path::moveTo(Point to) {
    verbs.push_back(Verb::move);
    append(*this, to);
    return *this;
}

Path& Path::lineTo(Point to) {
    verbs.push_back(Verb::line);
    append(*this, to);
    return *this;
}

Path& Path::curveTo(Point control1, Point control2, Point to) {
    verbs.push_back(Verb::curve);
    for (const Point point : {control1, control2, to}) append(*this, point);
    return *this;
}

Path& Path::close() {
    verbs.push_back(Verb::close);
    return *this;
}

std::optional<Rect> Path::bounds() const {
    std::optional<Rect> bounds;
    forEachSegment(*this, [&](Point from, Point to, bool) {
        const Rect piece = Rect{from.x, from.y}.united({to.x, to.y});
        bounds = bounds ? bounds->united(piece) : piece;
    });
    return bounds;
}

Drawing::Drawing(std::vector<Figure> figures) : figures_(std::move(figures)) {
    static std::uint64_t lastId = 0;
    // Ids start at 1, so 0 is never the id of a drawing made here.
    id_ = ++lastId;
    figureBounds_.reserve(figures_.size());
    for (const Figure& figure : figures_) {
        const std::optional<Rect> bounds = boundsOf(figure);
        const double beyond = figure.stroke ? overshoot(*figure.stroke) : 0;
        // A figure that paints nothing still gets an entry, of negative size, because contains and
        // reach use the figure's index for this list.
        const Rect& reach = figureBounds_.emplace_back(bounds ? bounds->inflated(beyond, beyond) : Rect{0, 0, -1, -1});
        if (!bounds) continue;
        // Whether reach_ holds anything yet is read from bounds_, so it must be updated before
        // bounds_ is.
        reach_ = bounds_ ? reach_.united(reach) : reach;
        bounds_ = bounds_ ? bounds_->united(*bounds) : *bounds;
    }
}

bool Drawing::contains(Point point) const {
    // These bounds leave out the overshoot, so a pointed corner beyond half the stroke's width may
    // be painted and yet not be hit.
    if (!bounds_ || !bounds_->contains(point)) return false;
    for (std::size_t i = 0; i < figures_.size(); ++i) {
        const Figure& figure = figures_[i];
        if (!figureBounds_[i].contains(point)) continue;
        if (figure.clip && !encloses(*figure.clip, point, false)) continue;
        if (figure.fill && encloses(figure.path, point, figure.evenOdd)) return true;
        // Dashes, caps and joins play no part: the stroke is tested as an unbroken line with round
        // ends.
        if (figure.stroke && passesNear(figure.path, point, figure.stroke->width / 2)) return true;
    }
    return false;
}

}  // namespace engine
